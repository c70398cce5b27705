// The component lifecycle: creation, activation cascades, Start before the first Update,
// deferred destruction (also from inside a frame step) and teardown, in their exact orders.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/EngineContext.h"

namespace {

using Engine::Component;
using Engine::EngineContext;
using Engine::GameObject;

using Log = std::vector<std::string>;

// Writes "<tag> <callback>" for every lifecycle callback; optional actions run inside them.
class Probe : public Component {
public:
    // The log is kept by reference, so several probes write into one list and the order between
    // them shows. The tag tells them apart.
    Probe(Log& log, std::string tag) : _log(log), _tag(std::move(tag)) {}

    // These are empty unless a test sets them. They let a test change the scene from inside a
    // callback, at the moment when the scene is in the middle of a step.
    std::function<void()> onUpdate;
    std::function<void()> onEnable;
    std::function<void()> onDisable;
    std::function<void()> onAwake;

protected:
    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void OnDisable() override { Note("OnDisable", onDisable); }
    void Start() override { Note("Start", nullptr); }
    void Update() override { Note("Update", onUpdate); }
    void LateUpdate() override { Note("LateUpdate", nullptr); }
    void OnDestroy() override { Note("OnDestroy", nullptr); }

private:
    // The entry is written before the action runs, so callbacks that the action sets off appear
    // after the one that caused them.
    void Note(const char* what, const std::function<void()>& action) {
        _log.push_back(_tag + " " + what);
        if (action) {
            const std::function<void()> copy = action;  // the action may replace itself
            copy();
        }
    }

    Log& _log;
    std::string _tag;
};

// Tests act on the scene and then compare the log: Take for what happened at once, Frame for what
// one frame did. Both empty the log, so each comparison covers only the latest action.
class SceneLifecycle : public testing::Test {
protected:
    // Runs one frame of 1/60 s and returns what was logged during it.
    Log Frame() {
        // Entries left from the set-up are dropped here, so that the result holds this frame
        // alone.
        _log.clear();
        _context.Frame(1.0f / 60.0f);
        return Take();
    }
    Log Take() {
        Log taken = _log;
        _log.clear();
        return taken;
    }

    Log _log;  // first: outlives the context, whose teardown still logs
    EngineContext _context;
    Engine::Scene& _scene = _context.GetScene();
};

// Awake and OnEnable run inside AddComponent, before it returns. Start waits for the next frame
// and does not come again in the one after.
TEST_F(SceneLifecycle, AComponentAddedToAnActiveObjectWakesAtOnceAndStartsOnTheNextFrame) {
    GameObject& object = _scene.CreateObject("Ship");
    object.AddComponent<Probe>(_log, "a");
    EXPECT_EQ(Take(), (Log{"a Awake", "a OnEnable"}));
    EXPECT_EQ(Frame(), (Log{"a Start", "a Update", "a LateUpdate"}));
    EXPECT_EQ(Frame(), (Log{"a Update", "a LateUpdate"}));
}

// The scene finishes one step for both components before it begins the next step, so an Update can
// rely on what another component prepared in Start.
TEST_F(SceneLifecycle, EveryStartOfAFrameRunsBeforeAnyUpdate) {
    GameObject& object = _scene.CreateObject("Ship");
    object.AddComponent<Probe>(_log, "a");
    object.AddComponent<Probe>(_log, "b");
    Take();
    EXPECT_EQ(Frame(),
              (Log{"a Start", "b Start", "a Update", "b Update", "a LateUpdate", "b LateUpdate"}));
}

// The probes are added in the order second, deep, first, root, so the expected order can only come
// from the hierarchy: a parent before its children, and a child's whole branch before its next
// sibling.
TEST_F(SceneLifecycle, ObjectsBuiltUnderAnInactiveParentWakeInHierarchyOrderWhenShown) {
    GameObject& root = _scene.CreateObject("Panel");
    root.SetActive(false);
    GameObject& first = root.CreateChild("First");
    GameObject& deep = first.CreateChild("Deep");
    GameObject& second = root.CreateChild("Second");
    second.AddComponent<Probe>(_log, "second");
    deep.AddComponent<Probe>(_log, "deep");
    first.AddComponent<Probe>(_log, "first");
    root.AddComponent<Probe>(_log, "root");
    // Nothing wakes under an inactive parent, not even when a frame passes.
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(Frame().empty());

    root.SetActive(true);
    EXPECT_EQ(Take(), (Log{"root Awake", "root OnEnable", "first Awake", "first OnEnable",
                           "deep Awake", "deep OnEnable", "second Awake", "second OnEnable"}));
}

// Two things are off before the panel is hidden: a child object and a single component on the
// visible child. Neither may be switched on when the panel comes back.
TEST_F(SceneLifecycle, DeactivatingDisablesTheSubtreeAndReactivatingRestoresOnlyWhatWasOn) {
    GameObject& root = _scene.CreateObject("Panel");
    GameObject& shown = root.CreateChild("Shown");
    GameObject& hidden = root.CreateChild("Hidden");
    root.AddComponent<Probe>(_log, "root");
    shown.AddComponent<Probe>(_log, "shown");
    hidden.AddComponent<Probe>(_log, "hidden");
    auto& off = shown.AddComponent<Probe>(_log, "off");
    hidden.SetActive(false);
    off.SetEnabled(false);
    // This frame gets the Start calls over with, so that any Start logged later would be a second
    // one. It also clears the entries made by switching things off.
    Frame();

    root.SetActive(false);
    EXPECT_EQ(Take(), (Log{"root OnDisable", "shown OnDisable"}));
    // Hiding the parent leaves the child's own flag as it was. That flag is what decides, on
    // showing the panel again, whether the child returns.
    EXPECT_FALSE(shown.ActiveInHierarchy());
    EXPECT_TRUE(shown.ActiveSelf());
    EXPECT_TRUE(Frame().empty());

    root.SetActive(true);
    EXPECT_EQ(Take(), (Log{"root OnEnable", "shown OnEnable"}));
    EXPECT_FALSE(hidden.ActiveInHierarchy());
    EXPECT_EQ(Frame(), (Log{"root Update", "shown Update", "root LateUpdate", "shown LateUpdate"}))
        << "a reactivated component does not start again";
}

// Awake depends on the object being active, while OnEnable, Start and Update also need the
// component to be enabled. The component is switched off before its object is ever active, so the
// two conditions are met one at a time.
TEST_F(SceneLifecycle, ADisabledComponentWakesButStartsOnlyOnceEnabled) {
    GameObject& object = _scene.CreateObject("Ship");
    object.SetActive(false);
    auto& probe = object.AddComponent<Probe>(_log, "a");
    probe.SetEnabled(false);
    object.SetActive(true);
    EXPECT_EQ(Take(), (Log{"a Awake"}));
    EXPECT_TRUE(Frame().empty());
    probe.SetEnabled(true);
    EXPECT_EQ(Take(), (Log{"a OnEnable"}));
    EXPECT_EQ(Frame(), (Log{"a Start", "a Update", "a LateUpdate"}));
}

// Teardown goes over the subtree twice, parent before child each time: every OnDisable comes first
// and only then the first OnDestroy. An OnDestroy here therefore meets no component of the subtree
// that is still enabled.
TEST_F(SceneLifecycle, DestructionWaitsForTheEndOfTheFrameAndTearsDownTheSubtreeInOrder) {
    GameObject& ship = _scene.CreateObject("Ship");
    GameObject& hull = ship.CreateChild("Hull");
    GameObject& asleep = ship.CreateChild("Asleep");
    asleep.SetActive(false);
    auto& killer = ship.AddComponent<Probe>(_log, "ship");
    hull.AddComponent<Probe>(_log, "hull");
    asleep.AddComponent<Probe>(_log, "asleep");
    Frame();

    // The reference stays good while the action runs because Destroy only queues the object. The
    // rest of the frame, including the child's Update, goes on as usual.
    killer.onUpdate = [&ship] { ship.Destroy(); };
    EXPECT_EQ(Frame(),
              (Log{"ship Update", "hull Update", "ship LateUpdate", "hull LateUpdate",
                   "ship OnDisable", "hull OnDisable", "ship OnDestroy", "hull OnDestroy"}))
        << "the asleep child never woke, so it gets no OnDestroy";
    EXPECT_EQ(_scene.Find("Ship"), nullptr);
    EXPECT_EQ(_scene.RootCount(), 0u);
    // The counts show that the whole subtree has left the scene, with the child that never woke.
    EXPECT_EQ(_scene.LiveComponentCount(), 0u);
    EXPECT_TRUE(Frame().empty());
}

TEST_F(SceneLifecycle, AnObjectDestroyedBeforeItsTurnStillRunsThisFramesSteps) {
    GameObject& first = _scene.CreateObject("First");
    GameObject& second = _scene.CreateObject("Second");
    auto& a = first.AddComponent<Probe>(_log, "a");
    second.AddComponent<Probe>(_log, "b");
    Frame();
    // The action clears itself first because the second object is gone after this frame, and
    // running again would use a dangling reference. Note calls a copy, so clearing the original
    // does not destroy the function being run.
    a.onUpdate = [&a, &second] {
        a.onUpdate = nullptr;
        second.Destroy();
    };
    EXPECT_EQ(Frame(), (Log{"a Update", "b Update", "a LateUpdate", "b LateUpdate", "b OnDisable",
                            "b OnDestroy"}));
    EXPECT_EQ(Frame(), (Log{"a Update", "a LateUpdate"}));
}

// The child is queued both by itself and as part of its parent's subtree. Its own call comes
// first, so the parent's teardown must cope with a child that is already dealt with.
TEST_F(SceneLifecycle, DestroyingAChildAndItsParentInOneFrameTearsEachDownOnce) {
    GameObject& parent = _scene.CreateObject("Parent");
    GameObject& child = parent.CreateChild("Child");
    child.AddComponent<Probe>(_log, "child");
    parent.AddComponent<Probe>(_log, "parent");
    Take();
    child.Destroy();
    parent.Destroy();
    child.Destroy();  // already queued: ignored
    const Log log = Frame();
    EXPECT_EQ(std::count(log.begin(), log.end(), "child OnDestroy"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "parent OnDestroy"), 1);
    EXPECT_EQ(_scene.RootCount(), 0u);
}

// The object is moved after its new parent was queued, so the subtree that goes is the one that
// exists at the end of the frame, not the one that existed when Destroy was called.
TEST_F(SceneLifecycle, AnObjectMovedUnderOneBeingDestroyedGoesWithIt) {
    GameObject& doomed = _scene.CreateObject("Doomed");
    GameObject& moved = _scene.CreateObject("Moved");
    moved.AddComponent<Probe>(_log, "moved");
    doomed.Destroy();
    ASSERT_TRUE(moved.SetParent(&doomed));
    moved.Destroy();  // already on its way: ignored, so it is not freed twice
    const Log log = Frame();
    EXPECT_EQ(log.back(), "moved OnDestroy");
    EXPECT_EQ(_scene.RootCount(), 0u);
}

TEST_F(SceneLifecycle, ObjectsDestroyedFromOnDestroyGoInTheSameFrame) {
    GameObject& a = _scene.CreateObject("A");
    GameObject& b = _scene.CreateObject("B");
    auto& probe = a.AddComponent<Probe>(_log, "a");
    b.AddComponent<Probe>(_log, "b");
    // This runs while the frame is already tearing objects down, so the queue grows while it is
    // being worked off. It has to be emptied in full, or the second object would survive until a
    // later frame.
    probe.onDisable = [&b] { b.Destroy(); };
    a.Destroy();
    const Log log = Frame();
    EXPECT_EQ(_scene.RootCount(), 0u);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "b OnDestroy");
}

// Hiding the object from OnEnable starts a deactivation while the activation is still under way.
// The inner call has the last word: the component gets its OnDisable and is neither started nor
// updated.
TEST_F(SceneLifecycle, AComponentThatHidesItsOwnObjectWhileEnablingEndsDisabled) {
    GameObject& object = _scene.CreateObject("Window");
    object.SetActive(false);
    auto& probe = object.AddComponent<Probe>(_log, "w");
    probe.onEnable = [&object] { object.SetActive(false); };
    object.SetActive(true);
    EXPECT_EQ(Take(), (Log{"w Awake", "w OnEnable", "w OnDisable"}));
    EXPECT_FALSE(probe.IsActiveAndEnabled());
    EXPECT_TRUE(Frame().empty());
}

// A component made during Update wakes at once, but this frame's Start calls are over. Without its
// Start it gets no later step either, so LateUpdate passes it by until the next frame.
TEST_F(SceneLifecycle, ComponentsEnabledDuringUpdateStartOnTheNextFrame) {
    GameObject& object = _scene.CreateObject("Spawner");
    auto& spawner = object.AddComponent<Probe>(_log, "spawner");
    Frame();
    spawner.onUpdate = [&] {
        // Cleared so that only one object is spawned, as the action would otherwise run in the
        // next frame too.
        spawner.onUpdate = nullptr;
        _scene.CreateObject("Spawned").AddComponent<Probe>(_log, "spawned");
    };
    EXPECT_EQ(Frame(),
              (Log{"spawner Update", "spawned Awake", "spawned OnEnable", "spawner LateUpdate"}));
    EXPECT_EQ(Frame(), (Log{"spawned Start", "spawner Update", "spawned Update",
                            "spawner LateUpdate", "spawned LateUpdate"}));
}

TEST_F(SceneLifecycle, TearingTheContextDownDisablesAndDestroysEverything) {
    Log log;
    {
        // The test makes its own context because the fixture's is destroyed only after the test
        // body, when nothing could be checked any more. The log is declared outside the block to
        // outlive it.
        EngineContext context;
        GameObject& object = context.GetScene().CreateObject("Ship");
        object.AddComponent<Probe>(log, "a");
        context.Frame(0.1f);
        log.clear();
    }
    EXPECT_EQ(log, (Log{"a OnDisable", "a OnDestroy"}));
}

// A path joins the names with slashes from the root down. The scene's lookup starts at a root and
// the object's own starts at its children. Leaving out a level finds nothing, and so does an empty
// path.
TEST_F(SceneLifecycle, PathsAndLookupsFollowTheHierarchy) {
    GameObject& world = _scene.CreateObject("World");
    GameObject& planets = world.CreateChild("Planets");
    GameObject& planet = planets.CreateChild("Planet 0");
    planet.SetActive(false);
    EXPECT_EQ(planet.Path(), "World/Planets/Planet 0");
    EXPECT_EQ(_scene.Find("World/Planets/Planet 0"), &planet) << "inactive objects are found";
    EXPECT_EQ(world.FindChild("Planets/Planet 0"), &planet);
    EXPECT_EQ(_scene.Find("World/Planet 0"), nullptr);
    EXPECT_EQ(_scene.Find(""), nullptr);
    EXPECT_EQ(planet.Parent(), &planets);
    EXPECT_EQ(world.Parent(), nullptr);
}

// The item's own flag is never touched: only its ancestors decide here. The log holds no second
// Awake, since an object wakes once however often it is hidden and shown.
TEST_F(SceneLifecycle, ReparentingUnderAHiddenObjectDisablesAndBackEnables) {
    GameObject& hidden = _scene.CreateObject("Hidden");
    hidden.SetActive(false);
    GameObject& item = _scene.CreateObject("Item");
    item.AddComponent<Probe>(_log, "item");
    Take();
    ASSERT_TRUE(item.SetParent(&hidden));
    EXPECT_EQ(Take(), (Log{"item OnDisable"}));
    EXPECT_EQ(item.Path(), "Hidden/Item");
    // A null parent puts the object back at the top level.
    ASSERT_TRUE(item.SetParent(nullptr));
    EXPECT_EQ(Take(), (Log{"item OnEnable"}));
    // An object cannot become its own parent. The call returns false, where a successful move
    // returns true.
    EXPECT_FALSE(hidden.SetParent(&hidden));
}

TEST_F(SceneLifecycle, ComponentsAreFoundByTypeOnTheObjectAndBelow) {
    struct Marker : Component {};
    GameObject& comet = _scene.CreateObject("Comet");
    GameObject& model = comet.CreateChild("Model");
    GameObject& hiddenModel = comet.CreateChild("Hidden");
    hiddenModel.SetActive(false);
    auto& marker = model.AddComponent<Marker>();
    auto& hiddenMarker = hiddenModel.AddComponent<Marker>();
    // This looks at the object alone, and both markers are on its children.
    EXPECT_EQ(comet.GetComponent<Marker>(), nullptr);
    EXPECT_EQ(comet.GetComponentInChildren<Marker>(), &marker);
    std::vector<Marker*> all;
    // Passing true includes inactive objects. The results follow the order in which the children
    // were created.
    comet.GetComponentsInChildren<Marker>(all, true);
    EXPECT_EQ(all, (std::vector<Marker*>{&marker, &hiddenMarker}));
}

}  // namespace
