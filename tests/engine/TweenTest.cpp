// Tweens, sequences and delayed calls on game time: values along the way, completion,
// restart, kills, zero-length and very long tweens, and tweens on destroyed objects.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/EngineContext.h"

namespace {

using Engine::Ease;
using Engine::Tween;
using Engine::Vector3;

// Frames of a quarter second: exact in binary, so times add up without rounding.
constexpr float FRAME = 0.25f;

// Each test makes tweens on a fresh engine, moves game time with Frames and then looks at what the
// tweens wrote into value, the object's transform or the list of calls.
class Tweens : public testing::Test {
protected:
    // Game time moves only through here, four frames to the second, so a tween of 0.5 s needs
    // Frames(2) to finish.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            _context.Frame(FRAME);
        }
    }
    // The getter is handed over as a function, not as a number, so the tween can read its start
    // value later than the moment it's made. Both functions write to or read from the fixture,
    // which has to outlive the tween.
    Tween FloatTween(float end, float duration) {
        return _tweens.To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }

    // Members are initialised in the order they're declared, so the context has to come before the
    // references taken from it.
    Engine::EngineContext _context;
    Engine::TweenManager& _tweens = _context.Tweens();
    Engine::GameObject& _object = _context.GetScene().CreateObject("Target");
    Engine::Transform& _transform = _object.GetTransform();
    float value = 0.0f;
    // Callbacks add a word here, which lets a test check their order as well as how often they
    // ran.
    std::vector<std::string> calls;
};

TEST_F(Tweens, ATweenStartsOnTheNextFrameAndFollowsItsEase) {
    Tween tween = FloatTween(10.0f, 1.0f).SetEase(Ease::Linear);
    EXPECT_EQ(value, 0.0f) << "nothing moves in the frame that made it";
    const float expected[] = {2.5f, 5.0f, 7.5f, 10.0f};
    for (float v : expected) {
        Frames(1);
        EXPECT_FLOAT_EQ(value, v);
    }
    EXPECT_FALSE(tween.IsAlive()) << "killed on completion";

    // The finished tween no longer writes, so value can be set back by hand for the next one.
    value = 0.0f;
    FloatTween(10.0f, 1.0f);  // the default ease, out-quad
    Frames(2);
    // Halfway in time, out-quad gives 1 - (1 - 0.5)² = 0.75 of the way, so 7.5 where a linear ease
    // would give 5.
    EXPECT_FLOAT_EQ(value, 7.5f);
}

TEST_F(Tweens, TheStartValueIsTakenWhenTheTweenStarts) {
    FloatTween(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    value = 6.0f;  // set after the tween was made, before it starts
    Frames(2);
    EXPECT_FLOAT_EQ(value, 6.0f) << "still in its delay";
    Frames(2);
    // Half of the way from 6 to 10 is 8. Had the start been read when the tween was made, with
    // value still 0, this would be 5.
    EXPECT_FLOAT_EQ(value, 8.0f);
}

TEST_F(Tweens, CompletionCallsBackOnceAndAKeptTweenCanRestart) {
    Tween tween =
        FloatTween(4.0f, 0.5f).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([this] {
            calls.push_back("done");
        });
    // Twice the tween's length: the two frames after its end must not call back again.
    Frames(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"done"}));
    EXPECT_TRUE(tween.IsAlive());
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsPlaying());

    // The rewind shows at once, before another frame has run, and needs a tween that is still
    // alive, hence SetAutoKill(false) above.
    tween.Restart();
    EXPECT_FLOAT_EQ(value, 0.0f) << "restart rewinds to the start value";
    Frames(1);
    EXPECT_FLOAT_EQ(value, 2.0f);
    // The second run ends here and calls back again, so a restart also makes the completion
    // callback ready once more.
    Frames(1);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(Tweens, ZeroLengthTweensAndCallsLandOnTheirEndWithoutNaN) {
    // With no length, elapsed time over duration would be 0 / 0, so the end value has to be
    // reached without that division.
    FloatTween(3.0f, 0.0f);
    Vector3 seen;
    Tween scale = _tweens.Scale(_transform, 2.0f, 0.0f);
    _tweens.DelayedCall(0.0f, [this] { calls.push_back("now"); });
    // A sequence with no items has length 0 and still completes, callback included, on its first
    // frame.
    Tween empty = _tweens.CreateSequence().OnComplete([this] { calls.push_back("empty"); });
    // A negative length is treated like zero: the end value is written on the first frame.
    _tweens.To([] { return Vector3{}; }, [&seen](Vector3 v) { seen = v; }, {1, 1, 1}, -5.0f);
    Frames(1);
    EXPECT_EQ(value, 3.0f);
    EXPECT_EQ(_transform.LocalScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(seen, (Vector3{1, 1, 1}));
    // Calls due in the same frame run in the order their tweens were made.
    EXPECT_EQ(calls, (std::vector<std::string>{"now", "empty"}));
    EXPECT_FALSE(scale.IsAlive());
    EXPECT_FALSE(empty.IsAlive());
}

TEST_F(Tweens, LongTweensKeepGoingWellPastAMinute) {
    // 100 units over 100 s on a linear ease, so value reads directly as the seconds gone by.
    FloatTween(100.0f, 100.0f).SetEase(Ease::Linear);
    Frames(280);  // 70 s
    EXPECT_NEAR(value, 70.0f, 1e-3f);
    Frames(120);
    EXPECT_FLOAT_EQ(value, 100.0f);
    EXPECT_EQ(_tweens.AliveCount(), 0u);
}

TEST_F(Tweens, TheTimeScaleHoldsThemStill) {
    FloatTween(1.0f, 1.0f).SetEase(Ease::Linear);
    Frames(1);
    // At scale 0 frames still run but carry no game time, so the tween stays where one frame had
    // brought it, at 0.25.
    _context.Time().SetTimeScale(0.0f);
    Frames(10);
    EXPECT_FLOAT_EQ(value, 0.25f);
    // At scale 2 a frame of 0.25 s counts for 0.5 s, which takes value from 0.25 to 0.75.
    _context.Time().SetTimeScale(2.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(value, 0.75f);
}

// A timeline with appends, an insert, an interval and a callback:
//   0    .. 1    x: 0 -> 1 (append)
//   0.25 .. 0.75 y: 0 -> 5 (insert)
//   1    .. 1.5  interval, then the callback at 1.5
//   1.5  .. 2.5  x: from where it is (1) -> 3 (append), joined by z: 0 -> 4
TEST_F(Tweens, ASequencePlacesItsItemsOnOneTimeline) {
    Tween sequence = _tweens.CreateSequence();
    sequence
        .Append(_tweens.MoveZ(_transform, 0.0f, 0.0f))  // a zero-length item at 0
        .Append(_tweens.LocalMove(_transform, {1, 0, 0}, 1.0f).SetEase(Ease::Linear))
        .Insert(0.25f, FloatTween(5.0f, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback(
            [this] { calls.push_back("at 1.5 x=" + std::to_string(_transform.LocalPosition().x)); })
        .Append(_tweens
                    .To([this] { return _transform.LocalPosition().x; },
                        [this](float x) {
                            // The whole position is read and only x is replaced, because the
                            // joined tween writes z in the same frames. Writing a position
                            // remembered from the start would undo the other's share.
                            Vector3 p = _transform.LocalPosition();
                            p.x = x;
                            _transform.SetLocalPosition(p);
                        },
                        3.0f, 1.0f)
                    .SetEase(Ease::Linear))
        .Join(_tweens
                  .To([this] { return _transform.LocalPosition().z; },
                      [this](float z) {
                          Vector3 p = _transform.LocalPosition();
                          p.z = z;
                          _transform.SetLocalPosition(p);
                      },
                      4.0f, 1.0f)
                  .SetEase(Ease::Linear))
        .OnComplete([this] { calls.push_back("complete"); });
    // The appended parts add up: 0 + 1 + 0.5 + 1. The insert ends at 0.75, within the first move,
    // and the join runs beside the last append, so neither makes the sequence longer.
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);

    struct Expected {
        float x, y, z;
    };
    // One row a frame. At 0.5 s, y has run for half of its 0.5 s and stands at 2.5; at 1.75 s, x
    // has gone a quarter of the way from 1 to 3 and stands at 1.5, with z at 1.
    const Expected timeline[] = {
        {0.25f, 0.0f, 0.0f}, {0.5f, 2.5f, 0.0f}, {0.75f, 5.0f, 0.0f}, {1.0f, 5.0f, 0.0f},
        {1.0f, 5.0f, 0.0f},  {1.0f, 5.0f, 0.0f}, {1.5f, 5.0f, 1.0f},  {2.0f, 5.0f, 2.0f},
        {2.5f, 5.0f, 3.0f},  {3.0f, 5.0f, 4.0f},
    };
    for (std::size_t i = 0; i < std::size(timeline); ++i) {
        SCOPED_TRACE(testing::Message() << "at " << (static_cast<float>(i) + 1) * FRAME << " s");
        Frames(1);
        EXPECT_FLOAT_EQ(_transform.LocalPosition().x, timeline[i].x);
        EXPECT_FLOAT_EQ(value, timeline[i].y);
        EXPECT_FLOAT_EQ(_transform.LocalPosition().z, timeline[i].z);
    }
    // The callback finds x at exactly 1: the tween to 3 starts at that same moment and has not
    // moved it yet.
    EXPECT_EQ(calls, (std::vector<std::string>{"at 1.5 x=1.000000", "complete"}));
    EXPECT_FALSE(sequence.IsAlive());
}

// A twinkle loop: wait i, fade and scale together over d; wait i, back over d; restart from
// the beginning on completion, for ever.
TEST_F(Tweens, ASequenceThatRestartsOnCompletionLoopsWithTheSameValues) {
    // Both times are whole numbers of frames, so every change of phase falls on a frame and the
    // values below come out exact.
    const float i = 0.25f;
    const float d = 0.5f;
    // The sequence must outlive its own completion, or Restart in the callback would have nothing
    // left to run. The callback keeps its own copy of the handle, which refers to the same
    // sequence.
    Tween loop = _tweens.CreateSequence().SetAutoKill(false);
    loop.AppendInterval(i)
        .Append(FloatTween(1.0f, d).SetEase(Ease::Linear))
        .Join(_tweens.Scale(_transform, 2.0f, d).SetEase(Ease::Linear))
        .AppendInterval(i)
        .Append(FloatTween(0.0f, d).SetEase(Ease::Linear))
        .Join(_tweens.Scale(_transform, 1.0f, d).SetEase(Ease::Linear))
        .AppendCallback([this] { calls.push_back("lap"); })
        .OnComplete([loop]() mutable { loop.Restart(); });
    EXPECT_FLOAT_EQ(loop.Duration(), 2 * i + 2 * d);

    // Six frames of 0.25 s make the 1.5 s of a lap: one waiting, two up, one waiting, two down.
    // The restart happens in the last frame, so the next lap begins with its wait and the laps
    // don't drift.
    const float values[] = {0.0f, 0.5f, 1.0f, 1.0f, 0.5f, 0.0f};  // one lap, frame by frame
    for (int lap = 0; lap < 3; ++lap) {
        for (std::size_t f = 0; f < std::size(values); ++f) {
            SCOPED_TRACE(testing::Message() << "lap " << lap << " frame " << f);
            Frames(1);
            EXPECT_FLOAT_EQ(value, values[f]);
            // Scale runs from 1 to 2 and back in step with value's 0 to 1, so it is value plus one
            // in each frame.
            EXPECT_FLOAT_EQ(_transform.LocalScale().x, 1.0f + values[f]);
        }
    }
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_TRUE(loop.IsPlaying());
}

TEST_F(Tweens, AddedRotationsTurnAboutTheOwnAxesFromWhereTheObjectStands) {
    // A halo laid on the ground, turning half a circle about its own z per 2 s, twice.
    _transform.SetLocalEulerAngles({-90, 0, 0});
    Tween spin = _tweens.CreateSequence();
    spin.Insert(0.0f, _tweens.LocalRotateAdd(_transform, {0, 0, 180}, 2.0f).SetEase(Ease::Linear))
        .Insert(2.0f, _tweens.LocalRotateAdd(_transform, {0, 0, 180}, 2.0f).SetEase(Ease::Linear));
    // Taken before any frame has run, so this is still the pose the halo was laid in.
    const Engine::Quaternion start = _transform.LocalRotation();
    Frames(4);  // 1 s: a quarter turn
    EXPECT_LT(Engine::Quaternion::Angle(_transform.LocalRotation(),
                                        start * Engine::Quaternion::Euler(0, 0, 90)),
              0.01f);
    EXPECT_NEAR(_transform.Forward().y, 1.0f, 1e-5f) << "it stays flat on the ground";
    // Twelve frames in all: the first item's 180 degrees are done, and the second has added 90 to
    // the rotation it found at 2 s. Adding from the original pose would give 90 here instead of
    // 270.
    Frames(8);  // 3 s: three quarters
    EXPECT_LT(Engine::Quaternion::Angle(_transform.LocalRotation(),
                                        start * Engine::Quaternion::Euler(0, 0, 270)),
              0.01f);
    Frames(4);
    EXPECT_LT(Engine::Quaternion::Angle(_transform.LocalRotation(), start), 0.01f)
        << "a full circle";
}

TEST_F(Tweens, AbsoluteRotationsTakeTheShorterArc) {
    _transform.SetLocalEulerAngles({0, 170, 0});
    _tweens.LocalRotate(_transform, {0, -170, 0}, 1.0f).SetEase(Ease::Linear);
    Frames(2);
    // From 170 to -170 the short way is 20 degrees through 180, so the middle is 180, whose sign
    // may be either. The long way round would pass 0.
    EXPECT_NEAR(std::fabs(_transform.LocalEulerAngles().y), 180.0f, 0.01f);
}

TEST_F(Tweens, KillByTargetStopsOnlyThatTargetsTweensAndKillAllStopsEverything) {
    Engine::Transform& other = _context.GetScene().CreateObject("Other").GetTransform();
    Tween a = _tweens.Scale(_transform, 3.0f, 1.0f).OnComplete([this] { calls.push_back("a"); });
    Tween b = _tweens.LocalMove(_transform, {5, 0, 0}, 1.0f);
    Tween c = _tweens.Scale(other, 3.0f, 1.0f);
    Frames(1);
    // Two of the three tweens write to this transform. The scale of the other object goes on, and
    // reaches 3 below.
    EXPECT_EQ(_tweens.Kill(&_transform), 2);
    const Vector3 frozen = _transform.LocalScale();
    Frames(4);
    EXPECT_EQ(_transform.LocalScale(), frozen);
    EXPECT_FALSE(a.IsAlive());
    EXPECT_FALSE(b.IsAlive());
    EXPECT_TRUE(calls.empty()) << "a killed tween does not complete";
    EXPECT_EQ(other.LocalScale(), (Vector3{3, 3, 3}));

    _tweens.Scale(other, 1.0f, 1.0f);
    Tween sequence = _tweens.CreateSequence();
    sequence.Append(FloatTween(1.0f, 1.0f));
    _tweens.DelayedCall(0.5f, [this] { calls.push_back("late call"); });
    // The count is the scale, the sequence and the delayed call. The tween inside the sequence
    // isn't counted by itself, and the earlier one on the other object had already finished.
    EXPECT_EQ(_tweens.KillAll(), 3);
    Frames(8);
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(_tweens.AliveCount(), 0u);
    c.Kill();  // a dead handle is inert
}

TEST_F(Tweens, ATweenInsideASequenceGoesOnlyWithItsSequence) {
    Tween inner = FloatTween(1.0f, 1.0f).SetEase(Ease::Linear);
    Tween sequence = _tweens.CreateSequence();
    sequence.Append(inner);
    Tween second = _tweens.CreateSequence();
    second.Append(inner);  // already placed: ignored
    inner.Kill();          // nested: ignored
    // The length of 0 shows that the second sequence did not take the tween in. The first one
    // still drives it, past the Kill above, to 0.5 after two frames.
    EXPECT_FLOAT_EQ(second.Duration(), 0.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(value, 0.5f);
    sequence.Kill();
    EXPECT_FALSE(inner.IsAlive());
}

TEST_F(Tweens, DestroyingAnObjectKillsTheTweensThatWriteIntoIt) {
    Tween alone = _tweens.Scale(_transform, 2.0f, 1.0f);
    Tween sequence = _tweens.CreateSequence();
    // The move on the object would begin only after 1 s, and the first item writes to the fixture,
    // yet the object's end has to take the whole sequence with it.
    sequence.Append(FloatTween(1.0f, 1.0f)).Append(_tweens.LocalMove(_transform, {1, 1, 1}, 1.0f));
    Frames(1);
    _object.Destroy();
    Frames(1);  // the object is freed at the end of this frame
    EXPECT_FALSE(alone.IsAlive());
    EXPECT_FALSE(sequence.IsAlive());
    Frames(10);  // nothing writes into freed memory (the sanitizer would say)
    EXPECT_EQ(_tweens.AliveCount(), 0u);
}

TEST_F(Tweens, DelayedCallsWaitInGameTime) {
    _tweens.DelayedCall(2.0f, [this] { calls.push_back("timer"); });
    // 1.75 s, one frame short. The eighth frame lands on 2 s exactly, and the call then runs once
    // and doesn't repeat.
    Frames(7);
    EXPECT_TRUE(calls.empty());
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"timer"}));
    Frames(8);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(Tweens, ColourAndAlphaTweensWriteIntoATintedComponent) {
    // The colour tweens go through GetColor and SetColor, so a small component with that pair is
    // enough to watch what they write.
    struct Tint : Engine::Component {
        const Engine::Color& GetColor() const { return color; }
        void SetColor(const Engine::Color& c) { color = c; }
        Engine::Color color = Engine::Color::Clear();
    };
    Tint& tint = _object.AddComponent<Tint>();
    _tweens.ColorTo(tint, {1.0f, 0.5f, 0.0f, 1.0f}, 1.0f).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_EQ(tint.color, (Engine::Color{0.5f, 0.25f, 0.0f, 0.5f}));
    // The colour tween writes alpha too, and with half its time left it would compete with the
    // fade, so it is stopped first.
    EXPECT_EQ(_tweens.Kill(&tint), 1);
    _tweens.Fade(tint, 0.0f, 0.5f).SetEase(Ease::Linear);
    // One frame is half of the fade's 0.5 s: alpha goes from 0.5 to 0.25 while the other channels
    // keep what the killed tween left.
    Frames(1);
    EXPECT_EQ(tint.color, (Engine::Color{0.5f, 0.25f, 0.0f, 0.25f})) << "only alpha moves";
}

TEST_F(Tweens, PausedTweensWaitAndResume) {
    Tween tween = FloatTween(1.0f, 1.0f).SetEase(Ease::Linear);
    Frames(1);
    tween.Pause();
    // Time spent paused isn't caught up later: after Play one frame adds 0.25, and value is 0.5,
    // not 1.
    Frames(3);
    EXPECT_FLOAT_EQ(value, 0.25f);
    tween.Play();
    Frames(1);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

}  // namespace

namespace {

TEST(TweenHandles, OutliveTheirManagerSafely) {
    // Declared outside the block so that the handle is still there when the context and its tweens
    // are gone.
    Engine::Tween kept;
    {
        Engine::EngineContext context;
        kept = context.Tweens().DelayedCall(5.0f, [] {});
        EXPECT_TRUE(kept.IsAlive());
    }
    EXPECT_FALSE(kept.IsAlive());
    kept.Kill();  // as a service's cancel token dropped after the engine: does nothing
    // A handle with no tween behind it answers with zero instead of reaching into the manager that
    // has gone.
    EXPECT_EQ(kept.Duration(), 0.0f);
}

}  // namespace
