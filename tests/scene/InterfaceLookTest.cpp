// The frame as a player sees it, drawn offscreen: the bar along the bottom, the open panel
// and a framed window over its dimmed backdrop, on a 9:16 phone. With
// OH_INTERFACE_SCREENSHOTS=DIR the pictures are kept in DIR (docs/screenshots), with the same
// on a tall 9:20 phone.
#include <gtest/gtest.h>

#include <string>

#include "engine/Image.h"
#include "engine/headless/PngFile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "scene/GameFixture.h"

namespace {

class InterfaceLook : public GameFixture {
protected:
    static constexpr ScreenSize TALL{1080, 2400};  // a 9:20 phone

    static std::string Name(const std::string& state, ScreenSize size) {
        return "interface-" + state + "-" + std::to_string(size.width) + "x" +
               std::to_string(size.height) + ".png";
    }

    struct Shot {
        std::string name;
        Engine::Image image;
    };

    // The frame drawn at `size`; the docs also get it as a tall phone shows it.
    Shot Take(const std::string& state, ScreenSize size) {
        const std::string name = Name(state, size);
        Shoot(name, "OH_INTERFACE_SCREENSHOTS", size);
        Keep(Name(state, TALL), "OH_INTERFACE_SCREENSHOTS", TALL);
        return {name, Engine::PngFile::Read((folder.Path() / name).string())};
    }

    // The mean brightness of the pixels inside `rect` (frame pixels of the runner's frame).
    static float Brightness(const Engine::Image& image, const Engine::UI::Rect& rect) {
        float sum = 0.0f;
        int count = 0;
        for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.height); ++y) {
            for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.width); ++x) {
                const Engine::Rgba pixel = image.At(x, y);
                sum += static_cast<float>(pixel.r + pixel.g + pixel.b);
                ++count;
            }
        }
        return count == 0 ? 0.0f : sum / static_cast<float>(count);
    }
    Engine::UI::Rect ScreenRect(const std::string& path) {
        auto* rect = runner->Game()
                         .Engine()
                         .GetScene()
                         .Find(path)
                         ->GetComponent<Engine::UI::RectTransform>();
        return rect->GetCanvas()->CanvasToScreen(rect->CanvasRect());
    }
};

TEST_F(InterfaceLook, TheBarThePanelAndAWindowAreDrawnAndTheWindowDimsWhatIsBehind) {
    runner->Wait(4.5);  // the main ship has arrived
    const ScreenSize phone{720, 1280};
    const Engine::UI::Rect counter = ScreenRect("UI/Counters/Soft");
    const Engine::UI::Rect bar = ScreenRect("UI/Main/Bar");

    const Shot plain = Take("bar", phone);
    ASSERT_TRUE(runner->Click("UI/Main/Bar/Resources").ok);
    const Shot panel = Take("panel", phone);
    Services().UI().ShowSoundsWindow();
    const Shot window = Take("window", phone);

    EXPECT_GT(Brightness(plain.image, bar), 3.0f * 20.0f) << "the bar is drawn, not the night sky";
    // Within a unit's rounding: a colour drawn on two frames running is drawn from a tinted copy.
    EXPECT_NEAR(Brightness(panel.image, counter), Brightness(plain.image, counter), 1.0f)
        << "the open panel leaves the counters in view";
    EXPECT_LT(Brightness(window.image, counter), 0.6f * Brightness(panel.image, counter))
        << "the backdrop dims the counters";
}

}  // namespace
