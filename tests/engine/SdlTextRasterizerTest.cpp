// Text through SDL2_ttf with DejaVu: white coverage in alpha, sizes that follow the text, a
// cache that rasterises once and lets go of what is no longer drawn.
#include "engine/sdl/SdlTextRasterizer.h"

#include <gtest/gtest.h>

#include "engine/TextCache.h"
#include "engine/headless/OffscreenCanvas.h"

namespace {

using Engine::FontStyle;
using Engine::SdlTextRasterizer;

TEST(SdlTextRasterizer, RendersWhiteGlyphsSizedByTheText) {
    SdlTextRasterizer fonts{std::filesystem::path(OH_TEST_FONTS_DIR)};
    ASSERT_TRUE(fonts.Ready());
    const FontStyle style{32, false};
    const Engine::Image one = fonts.Rasterize("8", style);
    const Engine::Image many = fonts.Rasterize("888", style);
    ASSERT_FALSE(one.Empty());
    EXPECT_GT(many.Width(), 2 * one.Width());
    EXPECT_EQ(many.Width(), fonts.MeasureWidth("888", style));
    const auto metrics = fonts.Metrics(style);
    EXPECT_GT(metrics.ascent, 0);
    EXPECT_GT(metrics.descent, 0);
    EXPECT_GE(metrics.lineHeight, metrics.ascent + metrics.descent);
    int covered = 0;
    for (int y = 0; y < one.Height(); ++y) {
        for (int x = 0; x < one.Width(); ++x) {
            const Engine::Rgba p = one.At(x, y);
            EXPECT_EQ(p.r, 255);
            covered += p.a > 128;
        }
    }
    EXPECT_GT(covered, 20);
    EXPECT_GT(fonts.MeasureWidth("Bold", {32, true}), fonts.MeasureWidth("Bold", style));
    EXPECT_GT(fonts.Rasterize("ümlaut ✓", style).Width(), 0);  // UTF-8 reaches the font
    EXPECT_TRUE(fonts.Rasterize("", style).Empty());
}

TEST(SdlTextRasterizer, AMissingFontFileDrawsNothingAndDoesNotCrash) {
    SdlTextRasterizer fonts("/nonexistent/font.ttf", "");
    EXPECT_FALSE(fonts.Ready());
    EXPECT_TRUE(fonts.Rasterize("x", {}).Empty());
    EXPECT_EQ(fonts.MeasureWidth("x", {}), 0);
}

TEST(TextCache, RasterisesOnceAndReleasesWhatIsNoLongerDrawn) {
    Engine::OffscreenCanvas canvas(16, 16);
    ASSERT_TRUE(canvas.Ready());
    SdlTextRasterizer fonts(
        (std::filesystem::path(OH_TEST_FONTS_DIR) / SdlTextRasterizer::REGULAR_FILE).string(), "");
    Engine::TextCache cache(*canvas.Renderer(), fonts);
    const Engine::TextureHandle first = cache.Get("42", {20, false}).texture;
    EXPECT_TRUE(first);
    EXPECT_EQ(cache.Get("42", {20, false}).texture, first);
    cache.Get("42", {24, false});
    EXPECT_EQ(cache.Size(), 2);
    EXPECT_EQ(canvas.Renderer()->LiveTextures(), 2);
    const auto frame = [&cache] {
        cache.Get("42", {20, false});  // still drawn every frame
        cache.EndFrame();
    };
    for (std::uint64_t i = 0; i < Engine::TextCache::KEEP_FRAMES; ++i) {
        frame();  // the first of these is the frame that drew size 24
    }
    EXPECT_EQ(cache.Size(), 2);  // size 24 has been unused for KEEP_FRAMES - 1 frames
    frame();
    EXPECT_EQ(cache.Size(), 1);
    EXPECT_EQ(canvas.Renderer()->LiveTextures(), 1);
}

}  // namespace
