// The baked backdrop: every cloud lands where its sprite lay on the ground, upright, laid over
// the sky at the clouds' alpha, and nothing of the sky shows through as transparency.
#include "scene/NebulaBake.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using Engine::Rgba;
using Scene::NebulaBake;

TEST(NebulaBake, LaysEachCloudUprightInItsPlaceOverTheSky) {
    Engine::Image cloud(8, 8, {0, 0, 255, 255});  // blue below
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x) {
            cloud.Set(x, y, {255, 0, 0, 255});  // red on top
        }
    }
    const Engine::Image clear(8, 8, {0, 255, 0, 0});
    const Scene::SceneArt::Painter painter = [&](const std::string& name) -> const Engine::Image* {
        return name == "cloud" ? &cloud : name == "clear" ? &clear : nullptr;
    };
    // The ground is [-10, 10]²: 80 texels at four a unit, (0, 0) at texel (40, 40).
    const std::vector<NebulaBake::Cloud> clouds{
        {"cloud", 5.0f, 5.0f, 8.0f}, {"clear", -5.0f, -5.0f, 8.0f}, {"unknown", -5.0f, 5.0f, 8.0f}};
    const Rgba sky{10, 20, 30, 255};
    const Engine::Image baked = NebulaBake::Bake(clouds, 10.0f, 0.5f, sky, painter);
    ASSERT_EQ(baked.Width(), 80);
    ASSERT_EQ(baked.Height(), 80);
    const auto expectNear = [](Rgba actual, Rgba expected, const char* what) {
        SCOPED_TRACE(what);
        EXPECT_NEAR(actual.r, expected.r, 1);
        EXPECT_NEAR(actual.g, expected.g, 1);
        EXPECT_NEAR(actual.b, expected.b, 1);
        EXPECT_EQ(actual.a, 255);
    };
    // The cloud covers x, z in [1, 9]: texels 44..75 across, rows 4..35 (row 0 is z = 10).
    expectNear(baked.At(60, 10), {133, 10, 15},
               "its top half, red at half strength, up the screen");
    expectNear(baked.At(60, 30), {5, 10, 143}, "its bottom half, blue");
    expectNear(baked.At(20, 60), sky, "a clear picture leaves the sky");
    expectNear(baked.At(20, 20), sky, "a picture the art does not have is left out");
    expectNear(baked.At(40, 40), sky, "between the clouds");
}

}  // namespace
