// The game's own world on the screen shapes of phones and of a landscape desktop window: the
// start planets and their prices stay whole in view, the counters keep off planet 0, and the
// runner draws any of these shapes.
#include <gtest/gtest.h>

#include <string>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/headless/PngFile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InterfaceDump.h"
#include "scene/GameFixture.h"
#include "scene/WorldBuilder.h"

namespace {

struct Shape {
    const char* name;
    int width;
    int height;
};

const Shape SHAPES[] = {{"9:16", 720, 1280},  {"9:19.5", 1080, 2340}, {"9:20", 720, 1600},
                        {"9:21", 1080, 2520}, {"3:4", 1536, 2048},    {"16:9", 1280, 720},
                        {"21:9", 2520, 1080}};

struct ScreenBox {
    float left, top, right, bottom;
    bool Inside(float width, float height) const {
        return left >= 0.0f && top >= 0.0f && right <= width && bottom <= height;
    }
    bool Overlaps(const ScreenBox& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

class PhoneShapes : public GameFixture {
protected:
    void SetUp() override {
        // The real configuration: the shapes are about the world players see.
        Scene::GameOptions options = FixtureOptions(folder.Path());
        options.configDir = std::filesystem::path(OH_SOURCE_DIR) / "assets" / "config";
        runner = std::make_unique<Runner::HeadlessRunner>(options, output);
    }

    Engine::Scene& GameScene() { return runner->Game().Engine().GetScene(); }

    // Tells the camera and the overlay the screen's shape, as drawing each frame does on a phone.
    Engine::Camera& ShowOn(const Shape& shape) {
        Engine::Camera& camera = *runner->Game().World().camera;
        camera.SetScreenSize(shape.width, shape.height);
        runner->Game().Overlay().canvas->SetScreenSize(shape.width, shape.height);
        return camera;
    }

    // The screen square of `size` world units about the object at `path`.
    ScreenBox WorldBox(const Engine::Camera& camera, const std::string& path, float size) {
        const Engine::GameObject* object = GameScene().Find(path);
        EXPECT_NE(object, nullptr) << path;
        const Engine::Vector3 centre =
            object != nullptr ? object->GetTransform().Position() : Engine::Vector3{};
        const float half = size / 2.0f;
        const Engine::Vector3 a =
            camera.WorldToScreenPoint(centre + Engine::Vector3{-half, 0, half});
        const Engine::Vector3 b =
            camera.WorldToScreenPoint(centre + Engine::Vector3{half, 0, -half});
        return {a.x, a.y, b.x, b.y};
    }

    ScreenBox InterfaceBox(const std::string& path) {
        const auto entries = Engine::UI::InterfaceDump::Collect(GameScene(), path);
        EXPECT_FALSE(entries.empty()) << path;
        const Engine::UI::Rect r = entries.empty() ? Engine::UI::Rect{} : entries[0].screenRect;
        return {r.x, r.y, r.x + r.width, r.y + r.height};
    }
};

TEST_F(PhoneShapes, TheStartPlanetsAndTheirPricesStayWholeInViewOnEveryShape) {
    // The disc (64 % of the sprite, whose rings may touch the edge on the design shape).
    constexpr float DISC = Scene::WorldBuilder::PLANET_SIZE * 0.64f;
    for (const Shape& shape : SHAPES) {
        SCOPED_TRACE(shape.name);
        const Engine::Camera& camera = ShowOn(shape);
        const auto w = static_cast<float>(shape.width);
        const auto h = static_cast<float>(shape.height);
        for (const char* planet : {"World/Planets/Planet 0", "World/Planets/Planet 1"}) {
            SCOPED_TRACE(planet);
            const std::string body = std::string(planet) + "/View/Body";
            EXPECT_TRUE(WorldBox(camera, body + "/Model", DISC).Inside(w, h));
            // The price is narrower than the disc and must show every digit.
            EXPECT_TRUE(WorldBox(camera, body + "/Price", DISC).Inside(w, h));
        }
        // The design view's width shows on portrait shapes, its height on wider ones.
        const float designHalfWidth =
            camera.OrthographicSize() * Scene::WorldBuilder::DESIGN_ASPECT;
        EXPECT_GE(camera.VisibleHalfWidth(), designHalfWidth - 1e-3f);
        EXPECT_GE(camera.VisibleHalfHeight(), camera.OrthographicSize() - 1e-3f);
    }
}

TEST_F(PhoneShapes, TheCountersKeepOffPlanetZeroOnEveryShape) {
    for (const Shape& shape : SHAPES) {
        SCOPED_TRACE(shape.name);
        const Engine::Camera& camera = ShowOn(shape);
        const ScreenBox planet = WorldBox(camera, "World/Planets/Planet 0/View/Body/Model",
                                          Scene::WorldBuilder::PLANET_SIZE);
        for (const char* counter : {"UI/Counters/Soft", "UI/Counters/Hard"}) {
            SCOPED_TRACE(counter);
            const ScreenBox box = InterfaceBox(counter);
            EXPECT_TRUE(
                box.Inside(static_cast<float>(shape.width), static_cast<float>(shape.height)));
            EXPECT_FALSE(box.Overlaps(planet));
        }
    }
}

TEST_F(PhoneShapes, AScreenshotDrawsTheShapeAskedForAndTheRunnerKeepsItsOwnFrame) {
    const auto before = Engine::UI::InterfaceDump::Collect(GameScene(), "UI/Counters/Hard");
    const std::string file = (folder.Path() / "tall.png").string();
    ASSERT_TRUE(runner->Screenshot(file, {1080, 2340}));
    const Engine::Image picture = Engine::PngFile::Read(file);
    EXPECT_EQ(picture.Width(), 1080);
    EXPECT_EQ(picture.Height(), 2340);

    // Taps, clicks and dumps after it see the runner's own 720 × 1280 frame.
    const auto after = Engine::UI::InterfaceDump::Collect(GameScene(), "UI/Counters/Hard");
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after[0].screenRect.x, before[0].screenRect.x);
    EXPECT_EQ(after[0].screenRect.width, before[0].screenRect.width);
    EXPECT_EQ(runner->Game().World().camera->ScreenHeight(), Runner::HeadlessRunner::SCREEN_HEIGHT);

    std::string error;
    const std::string script =
        "screenshot " + (folder.Path() / "wide shot.png").string() + " 160x90\n";
    EXPECT_EQ(runner->RunScript(script, error), 0) << error;
    EXPECT_EQ(Engine::PngFile::Read((folder.Path() / "wide shot.png").string()).Width(), 160);
    EXPECT_NE(output.str().find("\"size\":[160,90]"), std::string::npos);
    EXPECT_EQ(runner->RunScript("screenshot x.png 0x720\n", error), 2);
    EXPECT_NE(error.find("line 1"), std::string::npos) << error;
}

}  // namespace
