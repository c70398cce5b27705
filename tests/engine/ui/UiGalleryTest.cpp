// The gallery drawn offscreen on a 20:9 phone frame with DejaVu and the software renderer,
// one button held down by a real finger, written as a PNG and probed: the panels are drawn,
// the inline coin sits left of its number, a pressed button is darker than it was, and the
// scroll view clips its grid.
#include "UiGallery.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/TempFolder.h"
#include "engine/TextCache.h"
#include "engine/WorldRenderer.h"
#include "engine/headless/OffscreenCanvas.h"
#include "engine/headless/PngFile.h"
#include "engine/sdl/SdlTextRasterizer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"

namespace {

constexpr int WIDTH = 720;
constexpr int HEIGHT = 1600;

int Brightness(Engine::Rgba c) {
    return c.r + c.g + c.b;
}

TEST(UiGallery, EveryControlDrawsOnAPhoneSizedFrame) {
    Engine::OffscreenCanvas frame(WIDTH, HEIGHT);
    ASSERT_TRUE(frame.Ready()) << frame.Error();
    Engine::SdlTextRasterizer fonts{std::filesystem::path(OH_TEST_FONTS_DIR)};
    ASSERT_TRUE(fonts.Ready());
    Engine::EngineContext context;
    Engine::Input input;
    Engine::TextCache text(*frame.Renderer(), fonts);
    Engine::WorldRenderer world(context, *frame.Renderer(), text);
    world.SetBackground({0.02f, 0.03f, 0.08f, 1});
    Engine::UI::UiRenderer ui(context, *frame.Renderer(), text);
    Engine::UI::EventSystem events(context, input);
    context.AddFrameHook(Engine::FrameStage::Input, events);
    context.AddFrameHook(Engine::FrameStage::Draw, world);
    context.AddFrameHook(Engine::FrameStage::Draw, ui);

    UiTest::UiGallery gallery(context, *frame.Renderer());
    ui.SetDefaultSpriteSheet(&gallery.Icons());
    const auto frameOnce = [&](std::initializer_list<Engine::InputEvent> pointer) {
        input.BeginFrame();
        for (const auto& event : pointer) {
            input.Feed(event);
        }
        context.Frame(1.0f / 60.0f);
    };
    frameOnce({});
    auto* claim = context.GetScene().Find("UI/Safe/Window/Claim");
    ASSERT_NE(claim, nullptr);
    auto* claimRect = claim->GetComponent<Engine::UI::RectTransform>();
    const auto* canvas = claimRect->GetCanvas();
    const Engine::Vector2 claimPoint = canvas->CanvasToScreen(claimRect->CanvasRect().Center());
    // Probe a point of the face left of the label before and while pressed.
    const Engine::UI::Rect faceProbeRect = canvas->CanvasToScreen(claimRect->CanvasRect());
    const int probeX = static_cast<int>(faceProbeRect.x + 24);
    const int probeY = static_cast<int>(faceProbeRect.y + faceProbeRect.height * 0.5f);
    const Engine::Rgba idle = frame.Renderer()->ReadPixels().At(probeX, probeY);

    frameOnce({{Engine::InputEvent::Type::FingerDown, 1, claimPoint}});
    TempFolder folder;
    const std::string file = (folder.Path() / "ui-gallery.png").string();
    ASSERT_TRUE(frame.SavePng(file));
    if (const char* keep = std::getenv("OH_UI_GALLERY_PNG")) {
        frame.SavePng(keep);
    }
    const Engine::Image shot = Engine::PngFile::Read(file);
    ASSERT_EQ(shot.Width(), WIDTH);
    ASSERT_EQ(shot.Height(), HEIGHT);

    const Engine::Rgba pressed = shot.At(probeX, probeY);
    EXPECT_LT(Brightness(pressed), Brightness(idle)) << "a held button darkens";
    EXPECT_GT(pressed.g, pressed.r) << "the claim button is green";

    // The "Soft" counter: gold coin pixels come before white digit pixels along its row.
    auto* count = context.GetScene().Find("UI/Safe/Soft/Count");
    ASSERT_NE(count, nullptr);
    const Engine::UI::Rect countRect =
        canvas->CanvasToScreen(count->GetComponent<Engine::UI::RectTransform>()->CanvasRect());
    const int row = static_cast<int>(countRect.y + countRect.height * 0.5f);
    int firstGold = -1;
    int firstWhite = -1;
    for (int x = static_cast<int>(countRect.x); x < static_cast<int>(countRect.Right()); ++x) {
        const Engine::Rgba c = shot.At(x, row);
        if (firstGold < 0 && c.r > 180 && c.g > 100 && c.b < 100) {
            firstGold = x;
        }
        if (firstWhite < 0 && c.r > 220 && c.g > 220 && c.b > 220) {
            firstWhite = x;
        }
    }
    EXPECT_GE(firstGold, 0) << "the coin is drawn";
    EXPECT_GT(firstWhite, firstGold) << "the number follows the coin";

    // The grid's third row lies below the scroll view's bottom edge and is clipped away.
    auto* scroll = context.GetScene().Find("UI/Safe/Window/Scroll");
    const Engine::UI::Rect view =
        canvas->CanvasToScreen(scroll->GetComponent<Engine::UI::RectTransform>()->CanvasRect());
    auto* alloy = context.GetScene().Find("UI/Safe/Window/Scroll/Content/Plasmagun");
    const Engine::UI::Rect hidden =
        canvas->CanvasToScreen(alloy->GetComponent<Engine::UI::RectTransform>()->CanvasRect());
    ASSERT_GT(hidden.y, view.y + view.height);
    const Engine::Rgba below = shot.At(static_cast<int>(hidden.x + hidden.width * 0.5f),
                                       static_cast<int>(hidden.y + hidden.height * 0.5f));
    EXPECT_LT(Brightness(below), 60) << "nothing of the clipped card shows";
    EXPECT_GT(ui.LastTriangleCount(), 200);

    context.RemoveFrameHook(Engine::FrameStage::Draw, ui);
    context.RemoveFrameHook(Engine::FrameStage::Draw, world);
    context.RemoveFrameHook(Engine::FrameStage::Input, events);
}

}  // namespace
