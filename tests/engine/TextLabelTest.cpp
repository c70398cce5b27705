// World labels: the raster size follows the zoom in steps, and the quad covers the text's
// world size whatever size it was rasterised at.
#include "engine/TextLabel.h"

#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/EngineContext.h"

namespace {

TEST(TextLabel, RasterSizeFollowsTheZoomInStepsWithinTheRasterisersRange) {
    Engine::EngineContext context;
    auto& rig = context.GetScene().CreateObject("Camera");
    rig.GetTransform().SetPosition({0, 50, 0});
    auto& camera = rig.AddComponent<Engine::Camera>();
    camera.SetScreenSize(200, 200);
    auto& object = context.GetScene().CreateObject("Label");
    object.GetTransform().SetRotation(Engine::Quaternion::Euler(90, 0, 0));
    auto& label = object.AddComponent<Engine::TextLabel>("12K");

    struct Case {
        float orthographicSize;  // 200 px of height: 100 / size px a unit
        float fontSize;
        int pixels;
    };
    const Case cases[] = {{10, 2.0f, 20},
                          {10, 2.1f, 20},
                          {10, 2.2f, 24},
                          {0.1f, 2.0f, Engine::FontStyle::MAX_PIXEL_SIZE},
                          {1000, 2.0f, Engine::FontStyle::MIN_PIXEL_SIZE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.orthographicSize << " " << c.fontSize);
        camera.SetOrthographicSize(c.orthographicSize);
        label.SetFontSize(c.fontSize);
        EXPECT_EQ(label.RasterStyle(camera).pixelSize, c.pixels);
    }

    // Rasterised at 20 px, an image 60 × 30 px is 6 × 3 units of a 2-unit font: 60 × 30 px
    // on screen at 10 px a unit, centred on the object, whatever the raster size was.
    camera.SetOrthographicSize(10);
    label.SetFontSize(2.0f);
    for (const int raster : {20, 40}) {
        SCOPED_TRACE(raster);
        const auto corners = label.Project(camera, {raster, false}, 3 * raster, raster * 3 / 2);
        EXPECT_NEAR(corners[0].position.x, 70.0f, 1e-3f);
        EXPECT_NEAR(corners[0].position.y, 85.0f, 1e-3f);
        EXPECT_NEAR(corners[2].position.x, 130.0f, 1e-3f);
        EXPECT_NEAR(corners[2].position.y, 115.0f, 1e-3f);
    }
    label.SetAlignment(Engine::TextLabel::Alignment::Left);
    EXPECT_NEAR(label.Project(camera, {20, false}, 60, 30)[0].position.x, 100.0f, 1e-3f);
}

}  // namespace
