// The interface's cost per frame on the CPU side: a data panel of cards in a two-column scroll
// grid (each card a shadowless panel, an icon badge, a name and a count with an inline coin)
// laid out and turned into the draw list, with a renderer that only counts; beside it in the
// same run the hit test a world tap asks for, and the same walk over an empty canvas.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/EngineContext.h"
#include "engine/IRenderer.h"
#include "engine/Input.h"
#include "engine/TextCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSkin.h"
#include "engine/ui/Widgets.h"

namespace {

// Textures are numbers; drawing counts triangles.
class CountingRenderer : public Engine::IRenderer {
public:
    Engine::TextureHandle CreateTexture(const Engine::Image&) override { return {++_next}; }
    bool UpdateTexture(Engine::TextureHandle, const Engine::Image&) override { return true; }
    void DestroyTexture(Engine::TextureHandle) override {}
    void TextureSize(Engine::TextureHandle, int& width, int& height) const override {
        width = 104;
        height = 104;
    }
    int OutputWidth() const override { return 1080; }
    int OutputHeight() const override { return 2400; }
    void Clear(Engine::Rgba) override {}
    void DrawTriangles(Engine::TextureHandle, const Engine::Vertex*, int, const int*,
                       int indexCount) override {
        triangles += indexCount / 3;
    }
    void SetClipRect(const Engine::RectInt*) override {}
    Engine::Image ReadPixels() const override { return {}; }
    void Present() override {}
    long long triangles = 0;

private:
    std::uint32_t _next = 0;
};

// Nine pixels a character: measuring costs what a real font's cached measure costs, little.
class FixedFont : public Engine::ITextRasterizer {
public:
    Engine::Image Rasterize(std::string_view utf8, const Engine::FontStyle& style) override {
        return Engine::Image(MeasureWidth(utf8, style), style.pixelSize);
    }
    int MeasureWidth(std::string_view utf8, const Engine::FontStyle&) override {
        return static_cast<int>(utf8.size()) * 9;
    }
    LineMetrics Metrics(const Engine::FontStyle& style) override {
        return {style.pixelSize, style.pixelSize / 4, style.pixelSize * 5 / 4};
    }
};

struct Panel {
    explicit Panel(int cards)
        : text(renderer, font),
          ui(context, renderer, text),
          skin(renderer),
          widgets(skin),
          events(context, input) {
        ui.SetEndsTextFrame(true);
        ui.SetDefaultSpriteSheet(&icons);
        icons.Add(Engine::Sprite{});
        auto& root = context.GetScene().CreateObject("UI");
        root.AddComponent<Engine::UI::Canvas>().SetScreenSize(1080, 2400);
        auto& scroll =
            widgets.ScrollView(root, "Scroll", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 1600}},
                               static_cast<float>(cards / 2 + 1) * 180.0f);
        auto& grid = scroll.Content()->GetGameObject().AddComponent<Engine::UI::GridLayoutGroup>();
        grid.SetColumnCount(2);
        grid.SetCellSize({450, 150});
        grid.SetSpacing({30, 30});
        for (int i = 0; i < cards; ++i) {
            auto& card = widgets.Panel(scroll.Content()->GetGameObject(),
                                       "Card " + std::to_string(i), {}, {0.2f, 0.2f, 0.4f, 1});
            widgets.Panel(card.GetGameObject(), "Badge",
                          {{0, 0.5f}, {0, 0.5f}, {20, 0}, {110, 110}}, {0, 0, 0, 1});
            widgets.Label(card.GetGameObject(), "Name", {{0, 1}, {0, 1}, {150, -18}, {280, 56}},
                          "Resource " + std::to_string(i), 40);
            widgets.Label(card.GetGameObject(), "Count", {{0, 0}, {0, 0}, {150, 18}, {280, 56}},
                          "<sprite=0>" + std::to_string(1000 + i * 17) + "K", 40);
        }
    }
    Engine::EngineContext context;
    Engine::Input input;
    CountingRenderer renderer;
    FixedFont font;
    Engine::TextCache text;
    Engine::UI::UiRenderer ui;
    Engine::UI::UiSkin skin;
    Engine::UI::Widgets widgets;
    Engine::UI::EventSystem events;
    Engine::UI::SpriteSheet icons;
};

void BM_UiDrawGrid(benchmark::State& state) {
    Panel panel(static_cast<int>(state.range(0)));
    panel.ui.Draw();  // text laid out and rasterised once
    for (auto _ : state) {
        panel.ui.Draw();
    }
    state.counters["triangles"] = static_cast<double>(panel.ui.LastTriangleCount());
}
BENCHMARK(BM_UiDrawGrid)->Arg(0)->Arg(16)->Arg(64);

void BM_UiHitTest(benchmark::State& state) {
    Panel panel(static_cast<int>(state.range(0)));
    panel.ui.Draw();
    for (auto _ : state) {
        benchmark::DoNotOptimize(panel.events.IsOverInterface({540.0f, 1200.0f}));
    }
}
BENCHMARK(BM_UiHitTest)->Arg(0)->Arg(16)->Arg(64);

}  // namespace

BENCHMARK_MAIN();
