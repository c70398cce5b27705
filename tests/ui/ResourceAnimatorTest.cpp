// The reward burst: icons leave the holder, bend past their help points, land on the
// destination in their own flight times with the curves' scale and alpha, and go home; a second
// burst during a flight starts over from where the icons are; the origin follows a screen point.
#include "ui/ResourceAnimator.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestScene.h"

namespace {

using Engine::Vector2;

// Steps a ResourceAnimator frame by frame through a UI test scene and compares each icon with
// values computed independently. Burst builds the scene and hands the parts to the animator. A
// test then calls Play, advances time with Frames, and reads positions, alpha and scale back from
// the icons. Bent restates the flight path, so a change to the animator's curve has to be made
// there as well.
constexpr float STEP = 1.0f / 64.0f;  // exact in binary: flight times land on whole frames
// At 64 frames a second these last 32, 48 and 64 frames. Half of each is a whole number too, so a
// test can stop at exactly t = 0.5.
const float TIMES[] = {0.5f, 0.75f, 1.0f};
const Vector2 HOLDER{200.0f, 300.0f};  // canvas units, y up
const Vector2 DESTINATION{900.0f, 1800.0f};
const Vector2 HELP[] = {{100.0f, 900.0f}, {500.0f, 200.0f}, {1000.0f, 600.0f}};
const Vector2 ICON_OFFSET[] = {{-40.0f, 0.0f}, {0.0f, 40.0f}, {40.0f, 0.0f}};

// Three icons in a holder, each with its help point, flying to one destination.
struct Burst {
    // The default size maps one pixel to one canvas unit. A test that passes half the size gets
    // the same canvas coordinates at half the pixels.
    explicit Burst(int width = 1080, int height = 1920) : ui(width, height) {
        Views::ResourceAnimator::Parts parts;
        parts.destination =
            &ui.Element("Destination", nullptr, {0, 0}, {0.5f, 0.5f}, DESTINATION, {80, 80});
        parts.imagesHolder = &ui.Element("Holder", nullptr, {0, 0}, {0.5f, 0.5f}, HOLDER, {10, 10});
        for (int i = 0; i < 3; ++i) {
            const std::string index = std::to_string(i);
            // Help points, images and times are matched by index, so each pass of the loop adds
            // one of each.
            parts.lerpHelpPoints.push_back(
                &ui.Element("Bend " + index, nullptr, {0, 0}, {0.5f, 0.5f}, HELP[i], {1, 1}));
            // The icons are children of the holder with centred anchors, so an icon's home on the
            // canvas is HOLDER plus its offset, and moving the holder moves all of them.
            auto& icon = ui.Element("Icon " + index, &parts.imagesHolder->GetGameObject(),
                                    {0.5f, 0.5f}, {0.5f, 0.5f}, ICON_OFFSET[i], {64, 64});
            parts.images.push_back(&icon.GetGameObject().AddComponent<Engine::UI::Image>());
            parts.times.push_back(TIMES[i]);
        }
        // The curve value is multiplied by maxScale: the scale runs from 1 to 3 and is 2 halfway.
        // Alpha runs from 1 to 0.25 and is 0.625 halfway.
        parts.scaleCurve = Engine::AnimationCurve({{0.0f, 0.5f}, {1.0f, 1.5f}});
        parts.fadeCurve = Engine::AnimationCurve({{0.0f, 1.0f}, {1.0f, 0.25f}});
        parts.maxScale = 2.0f;
        animator = &ui.canvasObject->AddComponent<Views::ResourceAnimator>(std::move(parts));
    }

    // The parts were moved into the animator, so the icons are reached through it.
    Engine::UI::Image& Icon(int i) const { return *animator->GetParts().images[i]; }
    Vector2 Where(int i) const { return Icon(i).GetRectTransform().CanvasPosition(); }
    void Frames(int count) {
        for (int f = 0; f < count; ++f) {
            ui.context.Frame(STEP);
        }
    }

    UiTest::UiTestScene ui;
    Views::ResourceAnimator* animator = nullptr;
};

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

Vector2 Bent(Vector2 start, Vector2 help, float t) {
    return start * (1.0f - t) + help * (t * (1.0f - t)) + DESTINATION * (t * t);
}

TEST(ResourceAnimator, IconsAreHiddenUntilABurstAndLandOnTheDestinationInTheirFlightTimes) {
    Burst burst;
    burst.Frames(1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(burst.Icon(i).Alpha(), 0.0f) << "hidden from creation";
    }
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(testing::Message() << "icon " << i << ", " << TIMES[i] << " s");
        const Vector2 start = HOLDER + ICON_OFFSET[i];
        // Each icon gets its own scene, because the frames that bring one to its halfway point
        // carry the others to different fractions of their flights.
        Burst fresh;
        fresh.Frames(1);
        fresh.animator->Play();
        const int flightFrames = static_cast<int>(TIMES[i] / STEP);
        fresh.Frames(flightFrames / 2);
        ExpectNear(fresh.Where(i), Bent(start, HELP[i], 0.5f));
        EXPECT_FLOAT_EQ(fresh.Icon(i).Alpha(), 0.625f);
        EXPECT_FLOAT_EQ(fresh.Icon(i).GetTransform().LocalScale().x, 2.0f);
        fresh.Frames(flightFrames - flightFrames / 2);
        ExpectNear(fresh.Where(i), DESTINATION);
        EXPECT_FLOAT_EQ(fresh.Icon(i).Alpha(), 0.25f);
        EXPECT_FLOAT_EQ(fresh.Icon(i).GetTransform().LocalScale().y, 3.0f);
        // On the frame it lands the icon is still drawn, with the curve's last alpha of 0.25.
        // Hiding it takes one more frame.
        fresh.Frames(1);
        EXPECT_EQ(fresh.Icon(i).Alpha(), 0.0f) << "gone once it has arrived";
    }
}

TEST(ResourceAnimator, TheBurstEndsAfterItsLongestFlightWithEveryIconHomeAndHidden) {
    Burst burst;
    burst.animator->Play();
    // 64 frames are exactly the longest flight of one second. The burst still counts as playing on
    // that landing frame and ends on the next.
    burst.Frames(64);
    EXPECT_TRUE(burst.animator->IsPlaying());
    burst.Frames(1);
    EXPECT_FALSE(burst.animator->IsPlaying());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(burst.Icon(i).Alpha(), 0.0f);
        ExpectNear(burst.Where(i), HOLDER + ICON_OFFSET[i]);
    }
}

TEST(ResourceAnimator, APlayDuringABurstStartsOverFromTheIconsAndTheNextBurstFromHome) {
    Burst burst;
    burst.animator->Play();
    burst.Frames(16);  // a quarter of a second: every icon under way
    // After 16 of its 64 frames icon 2 is at t = 0.25, near (423.75, 450). The second Play has to
    // use this point as its start.
    const Vector2 midway = burst.Where(2);
    burst.animator->Play();
    // Half of a full flight, counted from the second Play: the restart resets the clock as well as
    // the start point.
    burst.Frames(32);
    ExpectNear(burst.Where(2), Bent(midway, HELP[2], 0.5f));
    burst.Frames(32);
    ExpectNear(burst.Where(2), DESTINATION);
    burst.Frames(1);
    EXPECT_FALSE(burst.animator->IsPlaying()) << "a full flight after the second Play";

    // An interrupted flight does not move the icons' places in the holder.
    burst.animator->Play();
    // Had the restart stored the midway point as the icon's home, this burst would leave from
    // there and miss the expected position.
    burst.Frames(32);
    ExpectNear(burst.Where(2), Bent(HOLDER + ICON_OFFSET[2], HELP[2], 0.5f));
}

TEST(ResourceAnimator, TheOriginFollowsAScreenPoint) {
    Burst burst(540, 960);  // half a pixel per canvas unit; screen y runs down
    // 100 pixels across are 200 canvas units. The height is flipped first: 960 - 760 = 200 pixels
    // from the bottom, or 400 units.
    burst.animator->SetImagesHolderPosition({100.0f, 760.0f});
    burst.animator->Play();
    burst.Frames(1);
    const Vector2 origin{200.0f, 400.0f};
    // The first frame after Play already moves the icons by one step, so t is 1/64 divided by 0.5,
    // or 1/32.
    ExpectNear(burst.Where(0), Bent(origin + ICON_OFFSET[0], HELP[0], STEP / TIMES[0]));
}

// The checks add one missing part at a time: first no help point, then no time, then a complete
// set that is accepted. The constructor gets parts as an lvalue, so the same object can be used
// again for each attempt.
TEST(ResourceAnimator, RefusesAnIconWithoutItsHelpPointOrTime) {
    UiTest::UiTestScene ui;
    auto& holder = ui.Element("Holder", nullptr, {0, 0}, {0.5f, 0.5f}, HOLDER, {10, 10});
    auto& image =
        ui.Element("Icon", &holder.GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {64, 64})
            .GetGameObject()
            .AddComponent<Engine::UI::Image>();
    Views::ResourceAnimator::Parts parts;
    parts.destination = &holder;
    parts.imagesHolder = &holder;
    parts.images = {&image};
    EXPECT_THROW(Views::ResourceAnimator{parts}, std::invalid_argument);
    parts.lerpHelpPoints = {&holder};
    EXPECT_THROW(Views::ResourceAnimator{parts}, std::invalid_argument);
    parts.times = {1.0f};
    EXPECT_NO_THROW(Views::ResourceAnimator{parts});
}

}  // namespace
