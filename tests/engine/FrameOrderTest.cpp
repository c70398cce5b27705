// One frame in its fixed order, time and its scale, and the fixed steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/EngineContext.h"

namespace {

using Log = std::vector<std::string>;

// Runs whole frames through an engine context and reads the order of the stages from a shared log
// of strings. Recorder notes the component callbacks, Hook notes input and draw, and Ticker adds a
// coroutine and a tween. They hold references to the test's log, which is declared before the
// context so that it outlives them. The remaining tests count fixed steps and check the clock, the
// last one by calling BeginFrame directly.
class Recorder : public Engine::Component {
public:
    explicit Recorder(Log& log) : _log(log) {}

protected:
    void Start() override { _log.push_back("start"); }
    void FixedUpdate() override { _log.push_back("fixed"); }
    void Update() override { _log.push_back("update"); }
    void LateUpdate() override { _log.push_back("late"); }
    void OnDestroy() override { _log.push_back("destroy"); }

private:
    Log& _log;
};

// One object serves both stages, and the stage it is called with decides the note.
class Hook : public Engine::IFrameHook {
public:
    explicit Hook(Log& log) : _log(log) {}
    void RunFrameStage(Engine::FrameStage stage) override {
        _log.push_back(stage == Engine::FrameStage::Input ? "input" : "draw");
    }

private:
    Log& _log;
};

TEST(FrameOrder, InputFirstThenStartFixedUpdateLateDestroyAndDrawLast) {
    Log log;
    Engine::EngineContext context;
    Hook hook(log);
    context.AddFrameHook(Engine::FrameStage::Input, hook);
    context.AddFrameHook(Engine::FrameStage::Draw, hook);
    context.AddFrameHook(Engine::FrameStage::Draw, hook);  // once only
    Engine::GameObject& object = context.GetScene().CreateObject("Recorder");
    object.AddComponent<Recorder>(log);
    // Requested before the first frame, yet the object still goes through every callback from
    // start to late and is removed just before drawing.
    object.Destroy();
    // Exactly one fixed step long, which is why "fixed" appears once.
    context.Frame(0.02f);
    EXPECT_EQ(log, (Log{"input", "start", "fixed", "update", "late", "destroy", "draw"}));

    // Takes the hook off the input stage only; its draw registration stays. The recorder is gone
    // by now, so "draw" is all that the next frame logs.
    context.RemoveFrameHook(Engine::FrameStage::Input, hook);
    log.clear();
    context.Frame(0.02f);
    EXPECT_EQ(log, (Log{"draw"}));
}

// Starts a coroutine that notes every frame and a tween that notes every write.
class Ticker : public Engine::Component {
public:
    explicit Ticker(Log& log) : _log(log) {}

protected:
    // Starting the coroutine logs nothing, because its body waits before its first note.
    void Start() override {
        StartCoroutine(EveryFrame());
        // The setter logs each write instead of storing it, and the ten-second length outlasts the
        // test's two frames of 0.01 s.
        Context().Tweens().To([] { return 0.0f; }, [this](float) { _log.push_back("tween"); }, 1.0f,
                              10.0f);
    }
    void Update() override { _log.push_back("update"); }
    void LateUpdate() override { _log.push_back("late"); }

private:
    Engine::Coroutine EveryFrame() {
        // Has no end of its own: the coroutine stays suspended in here until it is destroyed from
        // outside.
        for (;;) {
            co_await Engine::WaitFrame();
            _log.push_back("coroutine");
        }
    }

    Log& _log;
};

TEST(FrameOrder, CoroutinesResumeAfterUpdateAndTweensAdvanceBeforeLateUpdate) {
    Log log;
    Engine::EngineContext context;
    Hook hook(log);
    context.AddFrameHook(Engine::FrameStage::Input, hook);
    context.AddFrameHook(Engine::FrameStage::Draw, hook);
    context.GetScene().CreateObject("Ticker").AddComponent<Ticker>(log);
    context.Frame(0.01f);
    EXPECT_EQ(log, (Log{"input", "update", "late", "draw"}))
        << "what Start began waits for the next frame";
    log.clear();
    context.Frame(0.01f);
    EXPECT_EQ(log, (Log{"input", "update", "coroutine", "tween", "late", "draw"}));
}

TEST(FrameOrder, FixedStepsCatchUpWithGameTime) {
    Log log;
    Engine::EngineContext context;
    context.GetScene().CreateObject("Recorder").AddComponent<Recorder>(log);
    struct Step {
        float delta;
        int fixedSteps;
    };
    // 0.05 s holds two 0.02 s steps and leaves 0.01; the next 0.01 completes a third.
    const Step steps[] = {{0.05f, 2}, {0.01f, 1}, {0.005f, 0}, {0.0f, 0}};
    // The cases share one context and carry the unused time over, so their order matters. After
    // the third step nothing is left, and the 0.005 s that follows falls short of another.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.delta);
        log.clear();
        context.Frame(step.delta);
        EXPECT_EQ(std::count(log.begin(), log.end(), "fixed"), step.fixedSteps);
    }
}

TEST(EngineTime, TheTimeScaleScalesDeltaAndGameTimeButNotRealTime) {
    Engine::EngineContext context;
    Engine::EngineTime& time = context.Time();
    context.Frame(0.1f);
    time.SetTimeScale(0.0f);
    context.Frame(0.1f);
    // The frozen frame adds nothing to game time, which stays at 0.1, while real time goes on to
    // 0.2.
    EXPECT_EQ(time.DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(time.Time(), 0.1f);
    EXPECT_FLOAT_EQ(static_cast<float>(time.UnscaledTime()), 0.2f);
    time.SetTimeScale(2.0f);
    context.Frame(0.1f);
    EXPECT_FLOAT_EQ(time.DeltaTime(), 0.2f);
    // 0.1 from the first frame, 0 from the frozen one and 0.1 × 2 from the last.
    EXPECT_FLOAT_EQ(time.Time(), 0.3f);
    // A frame at scale 0 still counts as a frame.
    EXPECT_EQ(time.FrameCount(), 3u);
}

TEST(EngineTime, BadOrHugeFramesAreTamed) {
    struct Case {
        float delta;
        float expected;
    };
    const Case cases[] = {{-1.0f, 0.0f},
                          {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                          {std::numeric_limits<float>::infinity(), 0.0f},
                          {5.0f, Engine::EngineTime::MAX_DELTA_TIME}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delta);
        Engine::EngineTime time;
        // NaN and infinity become an empty frame and are not cut to the maximum; only a finite
        // long frame, such as 5 s, is.
        time.BeginFrame(c.delta);
        EXPECT_EQ(time.DeltaTime(), c.expected);
    }
    Engine::EngineTime time;
    // A negative scale turns into 0, so game time can stop but not run backwards.
    time.SetTimeScale(-3.0f);
    EXPECT_EQ(time.TimeScale(), 0.0f);
    time.SetTimeScale(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(time.TimeScale(), 0.0f);
}

}  // namespace
