// A small scene drawn offscreen with the software renderer, saved as a PNG, read back and
// probed at known places: a tinted sprite, alpha blending, a sprite spun on the ground, one
// tipped about its x axis (foreshortened, still upright), a world label and a swapped material.
#include "engine/WorldRenderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/Camera.h"
#include "engine/EngineContext.h"
#include "engine/SceneDump.h"
#include "engine/SpriteRenderer.h"
#include "engine/TempFolder.h"
#include "engine/TextCache.h"
#include "engine/TextLabel.h"
#include "engine/headless/OffscreenCanvas.h"
#include "engine/headless/PngFile.h"
#include "engine/sdl/SdlTextRasterizer.h"

namespace {

using Engine::Color;
using Engine::Quaternion;
using Engine::Rgba;
using Engine::Vector3;

constexpr int SIDE = 240;  // ortho size 12 on 240 px: 10 px a unit, world (0, 0) at (120, 120)

// A lying-flat sprite: its local x–y plane on the ground, its top towards +z.
constexpr float FLAT = 90.0f;

class WorldPicture : public testing::Test {
protected:
    WorldPicture() : canvas(SIDE, SIDE), fonts(std::filesystem::path(OH_TEST_FONTS_DIR)) {}

    void SetUp() override {
        ASSERT_TRUE(canvas.Ready()) << canvas.Error();
        renderer = canvas.Renderer();
        text = std::make_unique<Engine::TextCache>(*renderer, fonts);
        world = std::make_unique<Engine::WorldRenderer>(context, *renderer, *text);
        world->SetBackground(Color::Black());
        context.AddFrameHook(Engine::FrameStage::Draw, *world);

        white = renderer->CreateTexture(Engine::Image(4, 4, {255, 255, 255, 255}));
        Engine::Image twoTone(8, 8, {255, 0, 255, 255});  // magenta below
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 8; ++x) {
                twoTone.Set(x, y, {255, 255, 0, 255});  // yellow on top
            }
        }
        upright = renderer->CreateTexture(twoTone);

        auto& rig = context.GetScene().CreateObject("Camera");
        rig.GetTransform().SetPosition({0, 50, 0});
        rig.AddComponent<Engine::Camera>().SetOrthographicSize(12.0f);
    }

    Engine::SpriteRenderer& AddSprite(const char* name, Vector3 at, Engine::TextureHandle texture,
                                      Color tint, Quaternion rotation, int order = 0) {
        auto& object = context.GetScene().CreateObject(name);
        object.GetTransform().SetPosition(at);
        object.GetTransform().SetRotation(rotation);
        Engine::Sprite sprite;
        sprite.texture = texture;
        sprite.size = {6.0f, 6.0f};
        auto& drawn = object.AddComponent<Engine::SpriteRenderer>(sprite);
        drawn.SetColor(tint);
        drawn.SetSortingOrder(order);
        return drawn;
    }

    static void ExpectNear(Rgba actual, Rgba expected, int tolerance, const char* what) {
        SCOPED_TRACE(what);
        EXPECT_NEAR(actual.r, expected.r, tolerance);
        EXPECT_NEAR(actual.g, expected.g, tolerance);
        EXPECT_NEAR(actual.b, expected.b, tolerance);
    }

    Engine::EngineContext context;
    Engine::OffscreenCanvas canvas;
    Engine::SdlTextRasterizer fonts;
    Engine::SdlRenderer* renderer = nullptr;
    std::unique_ptr<Engine::TextCache> text;
    std::unique_ptr<Engine::WorldRenderer> world;
    Engine::TextureHandle white;
    Engine::TextureHandle upright;
    TempFolder folder;
};

TEST_F(WorldPicture, SpritesBlendTurnAndTipAsTheCameraSeesThem) {
    const Quaternion flat = Quaternion::Euler(FLAT, 0, 0);
    // Red square centred on (50, 50), spanning 20..80; a half-transparent blue one over its
    // right half and beyond, drawn later by its sorting order though it was added first.
    AddSprite("Blue", {-4, 0, 7}, white, {0, 0, 1, 0.5f}, flat, 1);
    AddSprite("Red", {-7, 0, 7}, white, {1, 0, 0, 1}, flat, 0);
    // Green square spun 45° about its own z on the ground: a diamond about (190, 50).
    AddSprite("Diamond", {7, 0, 7}, white, {0, 1, 0, 1}, flat * Quaternion::Euler(0, 0, 45));
    // Two-tone square tipped a further 60° about x: half its height, top still yellow.
    AddSprite("Tipped", {-7, 0, -7}, upright, Color::White(), Quaternion::Euler(FLAT + 60, 0, 0));
    // A sprite whose material swaps in the two-tone texture: white tint, so its colours show.
    auto& swapped = AddSprite("Swapped", {7, 0, -3}, white, Color::White(), flat);
    auto material = std::make_shared<Engine::Material>();
    material->texture = upright;
    swapped.SetMaterial(material);
    // A world label at (190, 190).
    auto& label = context.GetScene().CreateObject("Label");
    label.GetTransform().SetPosition({7, 0, -7});
    label.GetTransform().SetRotation(flat);
    auto& words = label.AddComponent<Engine::TextLabel>("Hi");
    words.SetFontSize(4.0f);

    context.Frame(1.0f / 60.0f);
    EXPECT_EQ(world->LastDrawCount(), 6);
    const std::string file = (folder.Path() / "world.png").string();
    ASSERT_TRUE(canvas.SavePng(file));
    const Engine::Image shot = Engine::PngFile::Read(file);
    ASSERT_EQ(shot.Width(), SIDE);
    ASSERT_EQ(shot.Height(), SIDE);

    ExpectNear(shot.At(35, 50), {255, 0, 0, 255}, 2, "red alone");
    ExpectNear(shot.At(65, 50), {128, 0, 128, 255}, 3, "blue half over red");
    ExpectNear(shot.At(100, 50), {0, 0, 128, 255}, 3, "blue half over the background");
    ExpectNear(shot.At(5, 5), {0, 0, 0, 255}, 0, "background");

    ExpectNear(shot.At(190, 50), {0, 255, 0, 255}, 2, "diamond centre");
    ExpectNear(shot.At(152, 50), {0, 255, 0, 255}, 2, "diamond's left tip, outside the square");
    ExpectNear(shot.At(163, 23), {0, 0, 0, 255}, 0, "square's corner, outside the diamond");

    ExpectNear(shot.At(50, 181), {255, 255, 0, 255}, 2, "tipped sprite's top is yellow, on top");
    ExpectNear(shot.At(50, 199), {255, 0, 255, 255}, 2, "its bottom magenta");
    ExpectNear(shot.At(50, 168), {0, 0, 0, 255}, 0, "foreshortened: nothing above 175");
    ExpectNear(shot.At(50, 212), {0, 0, 0, 255}, 0, "nothing below 205");

    ExpectNear(shot.At(190, 140), {255, 255, 0, 255}, 2, "material's texture, top");
    ExpectNear(shot.At(190, 170), {255, 0, 255, 255}, 2, "material's texture, bottom");

    int lit = 0;
    for (int y = 172; y < 208; ++y) {
        for (int x = 170; x < 210; ++x) {
            lit += shot.At(x, y).r > 200 && shot.At(x, y).g > 200 && shot.At(x, y).b > 200;
        }
    }
    EXPECT_GT(lit, 40) << "the label's glyphs";
    if (const char* keep = std::getenv("OH_KEEP_SCREENSHOT")) {
        Engine::PngFile::Write(shot, keep);
    }
}

TEST_F(WorldPicture, HiddenAndTransparentThingsAreNotDrawnAndTextIsCachedOnce) {
    const Quaternion flat = Quaternion::Euler(FLAT, 0, 0);
    AddSprite("Gone", {0, 0, 0}, white, {1, 1, 1, 1}, flat).GetGameObject().SetActive(false);
    AddSprite("Clear", {0, 0, 0}, white, {1, 1, 1, 0}, flat);
    AddSprite("Faded out", {0, 0, 0}, white, {1, 1, 1, 0.001f}, flat);  // no alpha once rounded
    auto& label = context.GetScene().CreateObject("Label");
    label.GetTransform().SetRotation(flat);
    label.AddComponent<Engine::TextLabel>("123");
    context.Frame(1.0f / 60.0f);
    context.Frame(1.0f / 60.0f);
    EXPECT_EQ(world->LastDrawCount(), 1);
    EXPECT_EQ(text->Size(), 1);
    EXPECT_EQ(renderer->ReadPixels().At(60, 60), (Rgba{0, 0, 0, 255}));

    const auto dump = Engine::SceneDump::Collect(context.GetScene());
    ASSERT_EQ(dump.size(), 5u);
    EXPECT_EQ(dump[1].path, "Gone");
    EXPECT_FALSE(dump[1].activeSelf);
    ASSERT_TRUE(dump[4].text.has_value());
    EXPECT_EQ(*dump[4].text, "123");
    EXPECT_FALSE(dump[0].text.has_value());
}

}  // namespace

namespace {

// A sprite ten times the frame is cut down to the frame with its picture still in place, an
// opaque picture tinted see-through still blends, and what lies wholly off the frame is not sent.
TEST_F(WorldPicture, HugeQuadsAreCutToTheFrameAndOffFrameOnesAreSkipped) {
    auto& huge =
        AddSprite("Huge", {0, 0, 0}, upright, Color::White(), Quaternion::Euler(FLAT, 0, 0), 0);
    huge.GetTransform().SetLocalScale({40.0f, 40.0f, 1.0f});  // 240 units: ten frames across
    AddSprite("Far away", {200, 0, 0}, white, Color::White(), Quaternion::Euler(FLAT, 0, 0), 1);
    auto& veil =
        AddSprite("Veil", {0, 0, 0}, white, {1, 1, 1, 0.5f}, Quaternion::Euler(FLAT, 0, 0), 2);
    veil.GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});  // 3 units about the centre
    context.Frame(1.0f / 60.0f);
    EXPECT_EQ(world->LastDrawCount(), 2);
    const Engine::Image frame = renderer->ReadPixels();
    // Each of the picture's texels is 300 pixels tall here: filtered, yellow turns to magenta
    // between the two middle texels' centres, 150 pixels either side of the frame's centre.
    const auto picture = [](int y) {
        const float magenta = static_cast<float>(y + 30) / 300.0f;
        return Rgba{255, static_cast<std::uint8_t>(255.0f * (1.0f - magenta)),
                    static_cast<std::uint8_t>(255.0f * magenta), 255};
    };
    ExpectNear(frame.At(120, 40), picture(40), 3, "mostly yellow above the centre");
    ExpectNear(frame.At(120, 200), picture(200), 3, "mostly magenta below it");
    const Rgba under = picture(121);
    ExpectNear(frame.At(120, 121),
               {255, static_cast<std::uint8_t>((255 + under.g) / 2),
                static_cast<std::uint8_t>((255 + under.b) / 2), 255},
               3, "half-clear white over the picture");
}

}  // namespace
