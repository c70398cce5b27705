// Animation clips: a trigger starts a clip, its timeline events reach the object's handlers
// at their times (in either order), and the animator returns to its resting clip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/EngineContext.h"
#include "engine/IAnimationEventReceiver.h"

namespace {

using Engine::AnimationClip;
using Engine::Animator;
using Log = std::vector<std::string>;

// Notes each event with the frame it arrived in; can hide its object on a named event.
class Listener : public Engine::Component, public Engine::IAnimationEventReceiver {
public:
    // The frame counter is held by reference, so an event is stamped with its value at delivery,
    // not at construction.
    explicit Listener(Log& log, const int& frame) : _log(log), _frame(frame) {}
    void OnAnimationEvent(std::string_view name) override {
        _log.push_back(std::string(name) + "@" + std::to_string(_frame));
        // Logging comes first, so the event that hides the object is itself recorded. The hiding
        // then happens while the animator is still delivering events.
        if (name == hideOn) {
            GetGameObject().SetActive(false);
        }
    }
    std::string hideOn;

private:
    Log& _log;
    const int& _frame;
};

class Animation : public testing::Test {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Counting before the step makes the first frame number 1. An event at 0.3 s lies
            // between 0.25 and 0.5, so it arrives in frame 2.
            ++_frame;
            _context.Frame(0.25f);
        }
    }
    // An explosion of 1 s with the two events at the given times.
    void Build(float rewardAt, float blowUpAt) {
        AnimationClip idle("Idle", 1.0f, true);
        AnimationClip explode("Explode", 1.0f);
        explode.AddEvent(rewardAt, "Reward").AddEvent(blowUpAt, "BlowUp");
        _animator.AddClip(idle);
        _animator.AddClip(explode);
        _animator.SetRestingClip("Idle");
        // The trigger and the timeline event share the name "BlowUp" but are separate: the trigger
        // starts the clip, the event is raised 'blowUpAt' seconds into it.
        _animator.AddTrigger("BlowUp", "Explode");
    }

    // The log and counter come before the context, so they outlive the listeners that refer to
    // them.
    Log _log;
    int _frame = 0;
    Engine::EngineContext _context;
    Engine::GameObject& _bullet = _context.GetScene().CreateObject("Bullet");
    Animator& _animator = _bullet.AddComponent<Animator>();
    Listener& _listener = _bullet.AddComponent<Listener>(_log, _frame);
};

TEST_F(Animation, ATriggerPlaysTheClipAndItsEventsArriveAtTheirTimesInEitherOrder) {
    struct Case {
        float rewardAt;
        float blowUpAt;
        Log expected;  // frames of 0.25 s after the trigger
    };
    const Case cases[] = {
        {0.3f, 0.6f, {"Reward@2", "BlowUp@3"}},
        {0.6f, 0.3f, {"BlowUp@2", "Reward@3"}},
        {0.5f, 0.5f, {"Reward@2", "BlowUp@2"}},  // same time: the order they were added
        {0.0f, 1.0f, {"Reward@1", "BlowUp@4"}},  // at both ends of the clip
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "Reward at " << c.rewardAt << ", BlowUp at " << c.blowUpAt);
        // Each case gets its own object. The fixture's animator has no clips here, so its listener
        // adds nothing to the shared log.
        Animator& animator = _context.GetScene().CreateObject("B").AddComponent<Animator>();
        animator.GetGameObject().AddComponent<Listener>(_log, _frame);
        AnimationClip explode("Explode", 1.0f);
        explode.AddEvent(c.rewardAt, "Reward").AddEvent(c.blowUpAt, "BlowUp");
        animator.AddClip(explode);
        animator.AddTrigger("BlowUp", "Explode");
        _log.clear();
        _frame = 0;
        animator.SetTrigger(Animator::TriggerId("BlowUp"));
        // Six frames are 1.5 s, past the end of the 1 s clip, so an event raised twice would show
        // up.
        Frames(6);
        EXPECT_EQ(_log, c.expected);
        animator.GetGameObject().Destroy();
        Frames(1);
    }
}

TEST_F(Animation, AOneShotClipReturnsToTheRestingClipAndCanPlayAgain) {
    Build(0.3f, 0.6f);
    EXPECT_TRUE(_animator.IsPlaying("Idle"));
    _animator.SetTrigger("BlowUp");
    Frames(1);
    EXPECT_TRUE(_animator.IsPlaying("Explode"));
    // With the frame above this makes 4 x 0.25 = 1.0 s, exactly the clip's length, and the resting
    // clip is already back.
    Frames(3);
    EXPECT_TRUE(_animator.IsPlaying("Idle"));
    _animator.SetTrigger("BlowUp");
    // The second run starts after frame 4, so its events fall in frames 4 + 2 = 6 and 4 + 3 = 7.
    Frames(4);
    EXPECT_EQ(_log, (Log{"Reward@2", "BlowUp@3", "Reward@6", "BlowUp@7"}));
}

TEST_F(Animation, HidingTheObjectFromAHandlerStopsTheClipAndResetsIt) {
    Build(0.3f, 0.6f);
    _listener.hideOn = "Reward";
    _animator.SetTrigger("BlowUp");
    // The object is hidden in frame 2, at 0.5 s. BlowUp at 0.6 s is therefore never raised,
    // although the frames go on.
    Frames(6);
    EXPECT_EQ(_log, (Log{"Reward@2"}));
    EXPECT_EQ(_animator.CurrentClip(), nullptr);

    _listener.hideOn.clear();
    _animator.SetTrigger("BlowUp");  // set while hidden: dropped when shown again
    _bullet.SetActive(true);
    // This is frame 7. Had the trigger set while hidden survived, "Explode" would be playing now.
    // The next trigger counts from here, giving 7 + 2 = 9 and 7 + 3 = 10.
    Frames(1);
    EXPECT_TRUE(_animator.IsPlaying("Idle"));
    _animator.SetTrigger("BlowUp");
    Frames(4);
    EXPECT_EQ(_log, (Log{"Reward@2", "Reward@9", "BlowUp@10"}));
}

TEST_F(Animation, LoopingClipsRaiseTheirEventsEveryLapAndFollowGameTime) {
    AnimationClip pulse("Pulse", 0.5f, true);
    pulse.AddEvent(0.25f, "Beat");
    std::vector<float> sampled;
    pulse.SetSampler([&sampled](Engine::GameObject&, float t) { sampled.push_back(t); });
    _animator.AddClip(pulse);
    // No trigger is set in this test: naming the resting clip is enough to start it.
    _animator.SetRestingClip("Pulse");
    Frames(4);  // 1 s: two laps
    EXPECT_EQ(_log, (Log{"Beat@1", "Beat@3"}));
    // The time wraps at the end of a lap, so 0.5 s is sampled as 0. Steps of 0.25 are exact in
    // binary, which allows comparing floats for equality.
    EXPECT_EQ(sampled, (std::vector<float>{0.25f, 0.0f, 0.25f, 0.0f}));
    _context.Time().SetTimeScale(0.0f);
    Frames(4);
    EXPECT_EQ(_log.size(), 2u);
}

TEST_F(Animation, TriggerIdsAreStableAndDistinct) {
    // The second name is assembled at run time, so equal ids must come from the characters and not
    // from a literal's address.
    EXPECT_EQ(Animator::TriggerId("BlowUp"), Animator::TriggerId(std::string("Blow") + "Up"));
    EXPECT_NE(Animator::TriggerId("BlowUp"), Animator::TriggerId("Blowup"));
    EXPECT_EQ(Animator::TriggerId(""), 2166136261U);
}

}  // namespace
