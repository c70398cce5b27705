// The frame's step walks: each step reaches only the components whose class implements it, in
// the order they became live, and keeps to that through enabling, disabling, hiding and
// changes made from inside a walk.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/EngineContext.h"

namespace {

using Engine::Component;
using Engine::EngineContext;
using Engine::GameObject;

using Log = std::vector<std::string>;

// Notes its tag each time its one step runs, then runs `action` once if one is set.
class Noter : public Component {
public:
    Noter(Log& log, std::string tag) : _log(log), _tag(std::move(tag)) {}

    // Runs once, right after the next note, so a test can change the scene at a known place in a
    // walk without having to clear it.
    std::function<void()> action;

protected:
    void Note() {
        _log.push_back(_tag);
        if (action) {
            // The action is moved out and the member cleared before the call, so the function
            // stays alive while it runs and can set a new action for the next time.
            const std::function<void()> once = std::move(action);
            action = nullptr;
            once();
        }
    }

private:
    Log& _log;
    std::string _tag;
};

// The base class overrides no step, so each of the three classes built on it implements exactly
// one, and a tag in the log means that this step's walk reached the component.
class FixedNoter final : public Noter {
public:
    using Noter::Noter;

protected:
    void FixedUpdate() override { Note(); }
};

class UpdateNoter final : public Noter {
public:
    using Noter::Noter;

protected:
    void Update() override { Note(); }
};

class LateNoter final : public Noter {
public:
    using Noter::Noter;

protected:
    void LateUpdate() override { Note(); }
};

// Implements every step and names each in its notes.
class EveryStep final : public Component {
public:
    EveryStep(Log& log, std::string tag) : _log(log), _tag(std::move(tag)) {}

    std::function<void()> onStart;
    std::function<void()> onUpdate;

protected:
    void Start() override { Note("Start", &onStart); }
    void FixedUpdate() override { Note("FixedUpdate", nullptr); }
    void Update() override { Note("Update", &onUpdate); }
    void LateUpdate() override { Note("LateUpdate", nullptr); }

private:
    // Steps that offer no hook pass null. A hook is emptied before it is called and so runs once.
    void Note(const char* step, std::function<void()>* action) {
        _log.push_back(_tag + " " + step);
        if (action != nullptr && *action) {
            const std::function<void()> once = std::move(*action);
            *action = nullptr;
            once();
        }
    }

    Log& _log;
    std::string _tag;
};

// A component with no step of its own, like a sprite or a collider.
class Stepless final : public Component {};

// One frame holds exactly one fixed step for the first few frames (0.021 s each).
constexpr float FRAME = 0.021f;

// Pairs a step's name, which becomes part of the test's name, with a function that adds the
// matching component. That function returns the shared base, so one test body can drive all three
// classes.
struct StepKind {
    const char* step;
    std::function<Noter&(GameObject&, Log&, const std::string&)> add;
};

template <typename T>
StepKind Kind(const char* step) {
    return {step, [](GameObject& object, Log& log, const std::string& tag) -> Noter& {
                return object.AddComponent<T>(log, tag);
            }};
}

const StepKind KINDS[] = {Kind<FixedNoter>("FixedUpdate"), Kind<UpdateNoter>("Update"),
                          Kind<LateNoter>("LateUpdate")};

// An engine and the notes its components write; Frame runs one frame and returns its notes.
struct Walked {
    Log Frame() {
        log.clear();
        context.Frame(FRAME);
        Log taken = log;
        log.clear();
        return taken;
    }

    Log log;  // first: outlives the context
    EngineContext context;
};

class SceneWalk : public testing::Test {
protected:
    Log Frame() { return _walked.Frame(); }

    // Declared first, because the two references below bind to its parts.
    Walked _walked;
    Log& _log = _walked.log;
    Engine::Scene& _scene = _walked.context.GetScene();
};

// Each step's walk, one case per step: a component class that implements only that step.
class SceneStepWalk : public testing::TestWithParam<StepKind> {
protected:
    Walked walked;
    Log& log = walked.log;
    Engine::Scene& scene = walked.context.GetScene();
    const StepKind& kind = GetParam();
};

// The generator names each case after its step, so a failure shows which walk is concerned rather
// than a bare index.
INSTANTIATE_TEST_SUITE_P(Steps, SceneStepWalk, testing::ValuesIn(KINDS),
                         [](const testing::TestParamInfo<StepKind>& named) {
                             return std::string(named.param.step);
                         });

// A component leaves the walk when it is disabled or its object is hidden, and joins at the end
// when it returns. The order is therefore that of the latest activation, not of creation.
TEST_P(SceneStepWalk, ReachesItsComponentsInTheOrderTheyBecameLive) {
    std::vector<GameObject*> objects;
    std::vector<Noter*> noters;
    for (const char* tag : {"a", "b", "c"}) {
        GameObject& object = scene.CreateObject(tag);
        // A component without steps is added on either side, so the neighbours of each noter on
        // its object are ones the walk has to pass over.
        object.AddComponent<Stepless>();
        noters.push_back(&kind.add(object, log, tag));
        object.AddComponent<Stepless>();
        objects.push_back(&object);
    }
    EXPECT_EQ(walked.Frame(), (Log{"a", "b", "c"}));
    EXPECT_EQ(walked.Frame(), (Log{"a", "b", "c"})) << "the stepless neighbours change nothing";

    noters[1]->SetEnabled(false);
    EXPECT_EQ(walked.Frame(), (Log{"a", "c"}));
    noters[1]->SetEnabled(true);
    EXPECT_EQ(walked.Frame(), (Log{"a", "c", "b"})) << "enabled again, it comes last";

    objects[0]->SetActive(false);
    EXPECT_EQ(walked.Frame(), (Log{"c", "b"}));
    objects[0]->SetActive(true);
    EXPECT_EQ(walked.Frame(), (Log{"c", "b", "a"}));

    objects[2]->Destroy();
    EXPECT_EQ(walked.Frame(), (Log{"c", "b", "a"})) << "destroyed: it still runs this frame";
    EXPECT_EQ(walked.Frame(), (Log{"b", "a"}));
}

// The walk's list shrinks while it is being walked, so the step must neither call a component that
// was just taken off nor skip the one that moves into its place.
TEST_P(SceneStepWalk, DoesNotReachAComponentTakenOffDuringIt) {
    GameObject& first = scene.CreateObject("First");
    GameObject& second = scene.CreateObject("Second");
    GameObject& third = scene.CreateObject("Third");
    Noter& a = kind.add(first, log, "a");
    Noter& b = kind.add(second, log, "b");
    kind.add(second, log, "b2");
    Noter& c = kind.add(third, log, "c");
    EXPECT_EQ(walked.Frame(), (Log{"a", "b", "b2", "c"}));

    // The second component is switched off before its turn. The next one, on the same object, must
    // still be reached.
    a.action = [&b] { b.SetEnabled(false); };
    EXPECT_EQ(walked.Frame(), (Log{"a", "b2", "c"}));
    // The other component on this object is already off, so hiding the object takes out the one
    // that is left.
    a.action = [&second] { second.SetActive(false); };
    EXPECT_EQ(walked.Frame(), (Log{"a", "c"}));
    c.action = [&a] { a.SetEnabled(false); };  // behind the walk: from the next frame
    EXPECT_EQ(walked.Frame(), (Log{"a", "c"}));
    EXPECT_EQ(walked.Frame(), (Log{"c"}));
}

// A walk covers the components that were live when it began. One enabled during it waits for the
// next walk, which here is LateUpdate in the same frame.
TEST_F(SceneWalk, AComponentEnabledDuringUpdateMissesThatUpdateButNotTheLaterSteps) {
    GameObject& first = _scene.CreateObject("First");
    GameObject& second = _scene.CreateObject("Second");
    auto& a = first.AddComponent<EveryStep>(_log, "a");
    auto& b = second.AddComponent<EveryStep>(_log, "b");
    Frame();
    // The frame above already gave this component its Start. One that had never started would have
    // to wait for the next frame's Start before any other step.
    b.SetEnabled(false);
    a.onUpdate = [&b] { b.SetEnabled(true); };
    EXPECT_EQ(Frame(), (Log{"a FixedUpdate", "a Update", "a LateUpdate", "b LateUpdate"}))
        << "b had started before, so it is ready for the later step";
    EXPECT_EQ(Frame(), (Log{"a FixedUpdate", "b FixedUpdate", "a Update", "b Update",
                            "a LateUpdate", "b LateUpdate"}));
}

// Components that become live while the Start calls run are still picked up by them, so the new
// one is ready for every later step of the frame. One added during Update would have missed its
// chance.
TEST_F(SceneWalk, AComponentAddedDuringStartStartsAndRunsInTheSameFrame) {
    GameObject& object = _scene.CreateObject("Spawner");
    auto& spawner = object.AddComponent<EveryStep>(_log, "spawner");
    spawner.onStart = [this] {
        _scene.CreateObject("Spawned").AddComponent<EveryStep>(_log, "new");
    };
    EXPECT_EQ(Frame(),
              (Log{"spawner Start", "new Start", "spawner FixedUpdate", "new FixedUpdate",
                   "spawner Update", "new Update", "spawner LateUpdate", "new LateUpdate"}));
}

// Each return to active could queue the component for Start again. Hiding and showing it in two
// ways before the first frame must still leave one Start, one call of each step and one live
// entry.
TEST_F(SceneWalk, AComponentShownAgainBeforeItsFirstStartStartsOnce) {
    GameObject& object = _scene.CreateObject("Flicker");
    auto& probe = object.AddComponent<EveryStep>(_log, "p");
    object.SetActive(false);
    object.SetActive(true);
    probe.SetEnabled(false);
    probe.SetEnabled(true);
    EXPECT_EQ(Frame(), (Log{"p Start", "p FixedUpdate", "p Update", "p LateUpdate"}));
    EXPECT_EQ(_scene.LiveComponentCount(), 1u);
}

}  // namespace
