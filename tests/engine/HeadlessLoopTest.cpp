// The headless loop: fixed steps, queued pointer events reach the next frame, quit ends it.
#include "engine/headless/HeadlessLoop.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/AudioSource.h"
#include "engine/IApplication.h"
#include "engine/Input.h"
#include "engine/headless/RecordingAudioBackend.h"

namespace {

using Engine::LifecycleEvent;

// Drives the headless loop with an application that records what reaches it. Frame notes the step
// length and the touch count, then returns false once stopAfter frames have run, which is how the
// game asks to end. The tests push pointer events, notices and a sound device into the loop, step
// it and compare the records.
class Recording : public Engine::IApplication {
public:
    Engine::Input& FrameInput() override { return input; }
    void OnLifecycle(LifecycleEvent event) override { notices.push_back(event); }
    void OnBack() override {}
    bool Frame(float deltaSeconds) override {
        deltas.push_back(deltaSeconds);
        touchCounts.push_back(input.TouchCount());
        // The size already includes the current frame, so with stopAfter at 3 the third call
        // returns false.
        return static_cast<int>(deltas.size()) < stopAfter;
    }

    Engine::Input input;
    std::vector<LifecycleEvent> notices;
    std::vector<float> deltas;
    std::vector<int> touchCounts;
    int stopAfter = 1000;
};

TEST(HeadlessLoop, RunsFixedStepsWithTheEventsQueuedBeforeEach) {
    Recording game;
    Engine::HeadlessLoop loop(game, 0.05f);
    // Run returns the number of frames after which the loop goes on, here both.
    EXPECT_EQ(loop.Run(2), 2);
    loop.Push({Engine::InputEvent::Type::FingerDown, 1, {10, 10}});
    loop.Step();
    loop.Push({Engine::InputEvent::Type::FingerUp, 1, {10, 10}});
    loop.Run(2);
    EXPECT_EQ(game.deltas, std::vector<float>(5, 0.05f));
    EXPECT_EQ(game.touchCounts, (std::vector<int>{0, 0, 1, 1, 0}));  // ended, then gone
    EXPECT_EQ(loop.FramesRun(), 5);
}

TEST(HeadlessLoop, EndsWhenTheGameOrTheQuitNoticeSaysSo) {
    Recording game;
    game.stopAfter = 3;
    Engine::HeadlessLoop loop(game);
    EXPECT_EQ(loop.Run(10), 2);  // the third frame ran and asked to stop
    // Once ended, the loop stays ended: Step runs no frame, so the count below remains 3.
    EXPECT_FALSE(loop.Step());
    EXPECT_EQ(game.deltas.size(), 3u);

    Recording other;
    Engine::HeadlessLoop second(other);
    second.Notify(LifecycleEvent::Paused);
    second.Notify(LifecycleEvent::Quit);
    // The quit comes before the first step, so no frame runs, yet both notices reach the game in
    // order.
    EXPECT_EQ(second.Run(5), 0);
    EXPECT_EQ(other.notices,
              (std::vector<LifecycleEvent>{LifecycleEvent::Paused, LifecycleEvent::Quit}));
}

TEST(HeadlessLoop, MovesTheSilentSoundDeviceOnWithEachStep) {
    Recording game;
    Engine::RecordingAudioBackend audio;
    Engine::HeadlessLoop loop(game, 0.1f);
    loop.SetAudio(&audio);
    Engine::AudioSource source(audio);
    // A quarter-second clip: still sounding after two steps, over after three.
    source.PlayOneShot(
        std::make_shared<Engine::AudioClip>("coin", 1000, 1, std::vector<std::int16_t>(250, 0)));
    // The clip has 250 samples at 1000 a second, so 0.25 s. Two steps reach 0.2 s and the third
    // passes the end at 0.3 s.
    loop.Run(2);
    EXPECT_TRUE(source.IsPlaying());
    loop.Step();
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
