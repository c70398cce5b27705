// The runner's drag and pinch go through the game's real touch path: a probe in the running
// scene sees the fingers land, move in even steps and lift, on the frames the commands promise.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "scene/GameFixture.h"

namespace {

using Engine::TouchPhase;

// Checks drag and pinch gestures by comparing the touches seen inside the running scene with lists
// written out frame by frame. The fixture adds a probe component to the game's scene, the runner
// plays a gesture from a script or a direct call, and the probe stores one entry for each frame
// that had touches. The tests then read those entries for positions, phases and the number of
// frames held.
struct Seen {
    std::int64_t finger;
    TouchPhase phase;
    float x, y;
    bool operator==(const Seen&) const = default;
};

// Lets a failed comparison print fingers, phases and positions in readable form.
std::ostream& operator<<(std::ostream& out, const Seen& seen) {
    return out << seen.finger << ' ' << Engine::ToString(seen.phase) << " (" << seen.x << ", "
               << seen.y << ')';
}

// Writes down every frame's touches, as a scene component sees them in its Update.
class TouchProbe final : public Engine::Component {
public:
    // Keeps a reference, so the input must outlive the probe.
    explicit TouchProbe(const Engine::Input& input) : _input(input) {}
    std::vector<std::vector<Seen>> frames;

protected:
    void Update() override {
        std::vector<Seen> now;
        for (const Engine::Touch& touch : _input.Touches()) {
            now.push_back({touch.fingerId, touch.phase, touch.position.x, touch.position.y});
        }
        // Frames without touches are skipped, so an index into frames counts touched frames, not
        // game frames.
        if (!now.empty()) {
            frames.push_back(std::move(now));
        }
    }

private:
    const Engine::Input& _input;
};

class GestureCommands : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The scene owns the probe. A relaunch destroys that scene and would leave this pointer
        // dangling.
        probe = &runner->Game().Engine().GetScene().CreateObject("Probe").AddComponent<TouchProbe>(
            runner->Game().FrameInput());
        runner->Frames(1);  // the probe starts
    }

    int Run(const std::string& script) {
        std::string error;
        const int code = runner->RunScript(script, error);
        EXPECT_EQ(code, 0) << error;
        return code;
    }

    TouchProbe* probe = nullptr;
};

TEST_F(GestureCommands, ADragIsHeldForItsFramesMovingEvenlyAndLiftsWhereItEnds) {
    Run("drag 100 200 160 230 0.1\n");  // six frames of 1/60 s
    const std::int64_t f = Runner::Gestures::DRAG_FINGER;
    // The landing frame is the first of the six, which leaves five moves: 60 / 5 = 12 across and
    // 30 / 5 = 6 down. The lift comes on a seventh frame at the last position.
    const std::vector<std::vector<Seen>> expected = {
        {{f, TouchPhase::Began, 100, 200}}, {{f, TouchPhase::Moved, 112, 206}},
        {{f, TouchPhase::Moved, 124, 212}}, {{f, TouchPhase::Moved, 136, 218}},
        {{f, TouchPhase::Moved, 148, 224}}, {{f, TouchPhase::Moved, 160, 230}},
        {{f, TouchPhase::Ended, 160, 230}},
    };
    EXPECT_EQ(probe->frames, expected);
    EXPECT_NE(output.str().find(R"({"drag":[100.0,200.0,160.0,230.0],"frames":6})"),
              std::string::npos)
        << output.str();
}

TEST_F(GestureCommands, HeldFramesAreTheSecondsRoundedToWholeFrames) {
    struct Case {
        double seconds;
        int frames;
    };
    // At 60 frames a second, 0.19 s is 11.4 frames and gives 11, 0.2 s gives 12, and 0.001 s is
    // 0.06 but still holds for one frame.
    for (const Case c : {Case{0.19, 11}, Case{0.2, 12}, Case{0.001, 1}}) {
        SCOPED_TRACE(c.seconds);
        probe->frames.clear();
        EXPECT_EQ(runner->Drag({300, 300}, {310, 300}, c.seconds), c.frames);
        // The extra entry is the lift. Stopping on a wrong size keeps front and back below from
        // reading an empty list.
        ASSERT_EQ(probe->frames.size(), static_cast<std::size_t>(c.frames) + 1);
        EXPECT_EQ(probe->frames.front()[0].phase, TouchPhase::Began);
        EXPECT_EQ(probe->frames.back()[0].phase, TouchPhase::Ended);
    }
}

TEST_F(GestureCommands, APinchLandsBothFingersSpreadsThemEvenlyAndLiftsBoth) {
    Run("pinch 360 640 100 400 0.05\n");  // three frames of moves
    const std::int64_t a = Runner::Gestures::DRAG_FINGER;
    const std::int64_t b = Runner::Gestures::PINCH_SECOND_FINGER;
    // The fingers lie half the distance either side of x = 360: 50 away at first, 200 at the end,
    // so each moves 50 a frame. Unlike the drag, the three frames do not include the landing.
    const std::vector<std::vector<Seen>> expected = {
        {{a, TouchPhase::Began, 310, 640}, {b, TouchPhase::Began, 410, 640}},
        {{a, TouchPhase::Moved, 260, 640}, {b, TouchPhase::Moved, 460, 640}},
        {{a, TouchPhase::Moved, 210, 640}, {b, TouchPhase::Moved, 510, 640}},
        {{a, TouchPhase::Moved, 160, 640}, {b, TouchPhase::Moved, 560, 640}},
        {{a, TouchPhase::Ended, 160, 640}, {b, TouchPhase::Ended, 560, 640}},
    };
    EXPECT_EQ(probe->frames, expected);
}

TEST_F(GestureCommands, BadGesturesStopTheScriptBeforeAnyTouch) {
    for (const char* script :
         {"drag 1 2 3\n", "drag 1 2 3 4 5 6\n", "drag a 2 3 4\n", "drag 1 2 3 4 0\n",
          "drag 1 2 3 4 61\n", "pinch 1 2 -5 4\n", "pinch 1 2 5 nan\n"}) {
        SCOPED_TRACE(script);
        std::string error;
        EXPECT_EQ(runner->RunScript(script, error), 2);
        EXPECT_NE(error.find("line 1"), std::string::npos) << error;
    }
    // The probe is not cleared between scripts, so this one check covers all of them.
    EXPECT_TRUE(probe->frames.empty());
}

}  // namespace
