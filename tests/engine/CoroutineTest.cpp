// Timed sequences as coroutines: waits in game time (with the time scale), frame waits,
// condition waits, and their stop on deactivation, destruction and request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineContext.h"

namespace {

using Engine::Coroutine;
using Log = std::vector<std::string>;

// Notes its own destruction, so a test can see that a stopped coroutine's locals are gone.
struct Sentinel {
    // Not owned. The destructor writes through it, so the log must outlive any coroutine that
    // holds a Sentinel.
    Log* log;
    ~Sentinel() { log->push_back("locals destroyed"); }
};

// A component whose coroutines each try one kind of wait or stop. Its Update and LateUpdate leave
// marks in the same log, so a test can read where in the frame a coroutine resumed.
class Runner : public Engine::Component {
public:
    explicit Runner(Log& log) : _log(log) {}

    Coroutine Timed(float seconds) {
        // Lives in the coroutine's own frame, so its note appears both when the body ends normally
        // and when a suspended coroutine is destroyed.
        Sentinel sentinel{&_log};
        _log.push_back("begin");
        co_await Engine::WaitSeconds(seconds);
        _log.push_back("after wait");
    }

    Coroutine EveryFrame(int frames) {
        Sentinel sentinel{&_log};
        for (int i = 0; i < frames; ++i) {
            _log.push_back("frame " + std::to_string(i));
            // The wait follows the note, so "frame 0" is logged at the start itself, and one more
            // resume after the last note is needed to leave the loop.
            co_await Engine::WaitFrame();
        }
    }

    Coroutine UntilFlag() {
        co_await Engine::WaitUntil([this] { return flag; });
        _log.push_back("flag seen");
    }

    // Hides its own object half-way, as a shot sequence hiding its comet does.
    Coroutine HidesItself() {
        Sentinel sentinel{&_log};
        // A body that is executing cannot be destroyed under itself, so the stop this causes takes
        // effect at the next co_await.
        GetGameObject().SetActive(false);
        _log.push_back("still running until the next wait");
        co_await Engine::WaitFrame();
        _log.push_back("never");
    }

    Coroutine StopsItself() {
        // Gives StartCoroutine time to return, so that the test can store the handle in `self`
        // before it is used below.
        co_await Engine::WaitFrame();
        StopCoroutine(self);
        _log.push_back("runs to its wait");
        co_await Engine::WaitFrame();
        _log.push_back("never");
    }

    bool flag = false;
    Engine::CoroutineHandle self;

protected:
    void Update() override { _log.push_back("update"); }
    void LateUpdate() override { _log.push_back("late"); }

private:
    Log& _log;
};

class Coroutines : public testing::Test {
protected:
    // Returns only what this one frame logged. Older notes are thrown away first, so a test that
    // cares about what StartCoroutine logged must call Take before this.
    Log Frame(float seconds = 0.1f) {
        _log.clear();
        _context.Frame(seconds);
        Log taken = _log;
        _log.clear();
        return taken;
    }
    // Hands over and empties what was logged outside a frame, for example by StartCoroutine or
    // SetActive.
    Log Take() {
        Log taken = _log;
        _log.clear();
        return taken;
    }
    // Frames of 0.1 s until "after wait" shows; returns how many it took (0 if never in 100).
    int FramesUntilResumed() {
        for (int frame = 1; frame <= 100; ++frame) {
            const Log log = Frame();
            if (std::find(log.begin(), log.end(), "after wait") != log.end()) {
                return frame;
            }
        }
        return 0;
    }

    // Declared before the context so that it is destroyed after it: coroutines still suspended at
    // teardown write their Sentinel's note here.
    Log _log;
    Engine::EngineContext _context;
    Engine::GameObject& _object = _context.GetScene().CreateObject("Runner");
    Runner& _runner = _object.AddComponent<Runner>(_log);
};

TEST_F(Coroutines, WaitSecondsCountsGameTimeUnderTheTimeScale) {
    struct Case {
        float seconds;
        float timeScale;
        int frames;  // of 0.1 s real time
    };
    // Frame lengths that add up to the wait end it, whatever the float rounding.
    const Case cases[] = {{0.25f, 1.0f, 3}, {0.3f, 1.0f, 3},  {0.25f, 0.5f, 5},
                          {0.0f, 1.0f, 1},  {2.7f, 1.0f, 27}, {1.0f, 0.0f, 0}};
    // At half scale each frame adds 0.05 s, so 0.25 s takes 5 frames. A wait of zero still costs
    // one frame, and at scale 0 no game time passes, so the helper gives up and returns 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seconds << " s at scale " << c.timeScale);
        _context.Time().SetTimeScale(c.timeScale);
        _runner.StartCoroutine(_runner.Timed(c.seconds));
        EXPECT_EQ(Take(), (Log{"begin"})) << "runs to its first wait at once";
        EXPECT_EQ(FramesUntilResumed(), c.frames);
        _runner.StopAllCoroutines();
    }
}

TEST_F(Coroutines, ResumeAfterUpdateAndBeforeLateUpdateOncePerFrame) {
    Frame();
    _runner.StartCoroutine(_runner.EveryFrame(2));
    EXPECT_EQ(Take(), (Log{"frame 0"}));
    EXPECT_EQ(Frame(), (Log{"update", "frame 1", "late"}));
    // This resume leaves the loop and ends the body, so the locals go between Update and
    // LateUpdate.
    EXPECT_EQ(Frame(), (Log{"update", "locals destroyed", "late"}));
    EXPECT_EQ(_context.Coroutines().RunningCount(), 0u);
}

TEST_F(Coroutines, WaitUntilTestsTheConditionEachFrameButNotInTheFrameItBegan) {
    _runner.flag = true;
    _runner.StartCoroutine(_runner.UntilFlag());
    // Even a condition that already holds suspends the coroutine first.
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(Frame(), (Log{"update", "flag seen", "late"}));

    _runner.flag = false;
    _runner.StartCoroutine(_runner.UntilFlag());
    EXPECT_EQ(Frame(), (Log{"update", "late"}));
    _runner.flag = true;
    EXPECT_EQ(Frame(), (Log{"update", "flag seen", "late"}));
}

TEST_F(Coroutines, DeactivatingTheObjectStopsThemForGood) {
    _runner.StartCoroutine(_runner.Timed(0.2f));
    Take();
    _object.SetActive(false);
    // The stop happens inside SetActive, without waiting for a frame.
    EXPECT_EQ(Take(), (Log{"locals destroyed"}));
    _object.SetActive(true);
    // Five frames are more than the two that the 0.2 s wait needed, so a coroutine that had merely
    // been paused would show up here.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Frame(), (Log{"update", "late"}));
    }
}

TEST_F(Coroutines, DisablingOnlyTheComponentLetsThemRun) {
    _runner.StartCoroutine(_runner.Timed(0.1f));
    _runner.SetEnabled(false);
    Take();
    // The missing "update" and "late" show that the component is disabled, while its coroutine
    // still resumes and finishes.
    EXPECT_EQ(Frame(), (Log{"after wait", "locals destroyed"}));
}

TEST_F(Coroutines, DestroyingTheObjectStopsThemAtTheEndOfTheFrame) {
    _runner.StartCoroutine(_runner.EveryFrame(10));
    _object.Destroy();
    Take();
    // Destroy is deferred: the object gets one whole frame, including a coroutine resume, and goes
    // after LateUpdate.
    EXPECT_EQ(Frame(), (Log{"update", "frame 1", "late", "locals destroyed"}));
    EXPECT_EQ(_context.Coroutines().RunningCount(), 0u);
}

TEST_F(Coroutines, ACoroutineThatHidesItsObjectRunsOnToItsNextWaitAndStops) {
    _runner.StartCoroutine(_runner.HidesItself());
    EXPECT_EQ(Take(), (Log{"still running until the next wait", "locals destroyed"}));
    EXPECT_TRUE(Frame().empty());
}

TEST_F(Coroutines, StopByHandleFromOutsideOrFromInside) {
    const Engine::CoroutineHandle handle = _runner.StartCoroutine(_runner.EveryFrame(10));
    EXPECT_TRUE(_context.Coroutines().IsRunning(handle));
    _runner.StopCoroutine(handle);
    EXPECT_FALSE(_context.Coroutines().IsRunning(handle));
    // A suspended coroutine is destroyed within StopCoroutine, so its locals are gone before the
    // next frame.
    EXPECT_EQ(Take(), (Log{"frame 0", "locals destroyed"}));

    _runner.self = _runner.StartCoroutine(_runner.StopsItself());
    // Stopped from inside, the body still runs up to its second wait and is dropped there.
    EXPECT_EQ(Frame(), (Log{"update", "runs to its wait", "late"}));
    EXPECT_FALSE(_context.Coroutines().IsRunning(_runner.self));
    EXPECT_EQ(Frame(), (Log{"update", "late"}));
    EXPECT_EQ(_context.Coroutines().RunningCount(), 0u);
}

TEST_F(Coroutines, NothingStartsOnAnInactiveObject) {
    _object.SetActive(false);
    const Engine::CoroutineHandle handle = _runner.StartCoroutine(_runner.Timed(0.1f));
    EXPECT_FALSE(handle.IsValid());
    // Calling Timed only creates the coroutine; the body would begin in StartCoroutine. A refused
    // one therefore logs neither "begin" nor the Sentinel's note.
    EXPECT_TRUE(Take().empty()) << "its body never ran (and the sanitizer sees no leak)";
    EXPECT_EQ(_context.Coroutines().RunningCount(), 0u);
}

}  // namespace
