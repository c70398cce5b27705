// Rich text: "<sprite=N>" icons laid out inline, wrapping at spaces, and a label that lays out
// and rasterises again only when its text or style changes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "UiTestScene.h"
#include "engine/IRenderer.h"
#include "engine/TextCache.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiRenderer.h"

namespace {

using Engine::FontStyle;
using Engine::UI::TextLayout;

// Ten pixels a character at every size; counts what it rasterises.
class FixedWidthFont : public Engine::ITextRasterizer {
public:
    // The counter goes up on each call, so a test can tell a cached texture from a fresh one. The
    // image is as wide as MeasureWidth reports, which keeps drawn text and layout in agreement.
    Engine::Image Rasterize(std::string_view utf8, const FontStyle& style) override {
        ++rasterized;
        return Engine::Image(MeasureWidth(utf8, style), style.pixelSize, {255, 255, 255, 255});
    }
    // Counts bytes, not characters: "1.5K" is 40 px, while a non-ASCII character would measure 20
    // px or more.
    int MeasureWidth(std::string_view utf8, const FontStyle& /*style*/) override {
        return static_cast<int>(utf8.size()) * 10;
    }
    LineMetrics Metrics(const FontStyle& style) override {
        // Integer arithmetic: size 20 gives 16, 4 and 24. The wrapping test relies on the 24 as
        // the height of one line.
        return {style.pixelSize * 4 / 5, style.pixelSize / 5, style.pixelSize * 6 / 5};
    }
    int rasterized = 0;
};

// Keeps what it is asked to draw, so a test can count textures and quads.
class CountingRenderer : public Engine::IRenderer {
public:
    // Handles count up from 1, so they stay clear of iconTexture's 777 while a test creates fewer
    // than 777 textures.
    Engine::TextureHandle CreateTexture(const Engine::Image&) override { return {++_next}; }
    bool UpdateTexture(Engine::TextureHandle, const Engine::Image&) override { return true; }
    void DestroyTexture(Engine::TextureHandle) override {}
    void TextureSize(Engine::TextureHandle, int& width, int& height) const override {
        width = 16;
        height = 16;
    }
    int OutputWidth() const override { return 1080; }
    int OutputHeight() const override { return 1920; }
    void Clear(Engine::Rgba) override {}
    void DrawTriangles(Engine::TextureHandle texture, const Engine::Vertex* vertices, int,
                       const int*, int indexCount) override {
        triangles += indexCount / 3;
        // Takes the first vertex of the batch, so the last draw with the icon texture wins and
        // that vertex must be a left corner of the icon.
        if (texture == iconTexture) {
            iconLeft = vertices[0].position.x;
        }
    }
    void SetClipRect(const Engine::RectInt*) override {}
    Engine::Image ReadPixels() const override { return {}; }
    void Present() override {}

    Engine::TextureHandle iconTexture{777};
    // Stays at -1 until something is drawn with iconTexture, so a missing icon can't pass for one
    // at the left edge.
    float iconLeft = -1.0f;
    int triangles = 0;

private:
    std::uint32_t _next = 0;
};

TEST(TextLayout, ASpriteTagBecomesAnInlineIconBeforeTheNumber) {
    FixedWidthFont font;
    // At size 20 the icon is 20 * 1.15 = 23 px wide and the text starts at 25, a gap of 2. Four
    // characters add 40, hence the total of 65. The width limit of 0 must leave it all on one
    // line.
    const TextLayout layout = TextLayout::Lay("<sprite=0>1.5K", FontStyle{20, false}, 0, font);
    ASSERT_EQ(layout.Lines().size(), 1u);
    const auto& runs = layout.Lines()[0].runs;
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_TRUE(runs[0].icon);
    EXPECT_EQ(runs[0].sprite, 0);
    EXPECT_FLOAT_EQ(runs[0].width, 23.0f);  // 1.15 em
    EXPECT_FALSE(runs[1].icon);
    EXPECT_EQ(runs[1].text, "1.5K");
    EXPECT_FLOAT_EQ(runs[1].x, 25.0f);  // after the icon and its gap
    EXPECT_FLOAT_EQ(layout.Width(), 65.0f);
}

TEST(TextLayout, TagsThatAreNotSpriteTagsStayText) {
    struct Case {
        const char* text;
        int icons;
    };
    // A tag needs digits and a closing bracket; otherwise its characters remain text. Lay gets no
    // sprite sheet, so index 12 counts as an icon whether or not such a sprite exists.
    const Case cases[] = {{"Claim <sprite=1>200", 1},
                          {"<sprite=>5", 0},
                          {"<sprite=x>", 0},
                          {"a<sprite=12>b<sprite=3>", 2},
                          {"<sprite=1", 0}};
    FixedWidthFont font;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TextLayout layout = TextLayout::Lay(c.text, FontStyle{20, false}, 0, font);
        int icons = 0;
        for (const auto& line : layout.Lines()) {
            for (const auto& run : line.runs) {
                icons += run.icon ? 1 : 0;
            }
        }
        EXPECT_EQ(icons, c.icons);
    }
}

TEST(TextLayout, WrapsAtSpacesAndKeepsLongWordsWhole) {
    FixedWidthFont font;
    // 100 px a line: ten characters.
    const TextLayout layout = TextLayout::Lay("Mine ore on\nplanets extraordinarily fast",
                                              FontStyle{20, false}, 100, font);
    std::vector<std::string> lines;
    for (const auto& line : layout.Lines()) {
        std::string text;
        for (const auto& run : line.runs) {
            text += run.text;
        }
        lines.push_back(text);
    }
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Mine ore", "on", "planets", "extraordinarily", "fast"}));
    EXPECT_FLOAT_EQ(layout.Height(), 5 * 24.0f);
}

TEST(TextLabel, LaysOutAndRasterisesAgainOnlyWhenItsTextOrStyleChanges) {
    UiTest::UiTestScene ui;
    FixedWidthFont font;
    CountingRenderer renderer;
    Engine::TextCache cache(renderer, font);
    Engine::UI::UiRenderer drawer(ui.context, renderer, cache);
    Engine::UI::SpriteSheet sheet;
    Engine::Sprite coin;
    // The coin borrows the handle that CountingRenderer watches, which is how iconLeft gets its
    // value.
    coin.texture = renderer.iconTexture;
    sheet.Add(coin);
    drawer.SetDefaultSpriteSheet(&sheet);
    ui.context.AddFrameHook(Engine::FrameStage::Draw, drawer);

    // Anchor and pivot are both the corner {0, 0}, so the element's left edge, and with it the
    // icon, lies at x = 100.
    auto& rect = ui.Element("Count", nullptr, {0, 0}, {0, 0}, {100, 100}, {400, 60});
    auto& label = rect.GetGameObject().AddComponent<Engine::UI::Text>("<sprite=0>1.5K");
    label.SetFontSize(40);
    for (int i = 0; i < 5; ++i) {
        ui.Frame();
    }
    EXPECT_EQ(label.LayoutCount(), 1);
    EXPECT_EQ(font.rasterized, 1);  // "1.5K"; the icon is the sheet's
    EXPECT_FLOAT_EQ(renderer.iconLeft, 100.0f);

    // The new text costs one layout and one texture. The colour change gets a frame of its own, so
    // any extra work it caused would show in the counts below.
    label.SetText("<sprite=0>1.6K");
    ui.Frame();
    label.SetColor({1, 0, 0, 1});  // a colour is a tint: no new layout, no new texture
    ui.Frame();
    EXPECT_EQ(label.LayoutCount(), 2);
    EXPECT_EQ(font.rasterized, 2);
    label.SetFontSize(50);
    ui.Frame();
    EXPECT_EQ(label.LayoutCount(), 3);
    EXPECT_EQ(font.rasterized, 3);
    // All three setters act before a single frame. The count staying at 3 shows that size 0 wins
    // over the automatic minimum of 10, and that a NaN colour starts no layout.
    label.SetFontSize(0);  // a size tweened to nothing draws nothing
    label.SetAutoSizeMin(10);
    label.SetColor({NAN, 1, 1, 1});
    ui.Frame();
    EXPECT_EQ(label.LayoutCount(), 3);
    // The drawer is destroyed before the scene's context, as it was declared later, so its hook
    // has to go first.
    ui.context.RemoveFrameHook(Engine::FrameStage::Draw, drawer);
}

}  // namespace
