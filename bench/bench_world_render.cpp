// The world's drawing cost with SDL's software renderer and no display: a scene of 500 sprites
// (each turned in 3D and spinning) and 50 cached text labels, drawn offscreen; beside it, in the
// same run, SDL presenting an empty frame on a dummy-driver window, and the scene's update alone.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "ReferenceScene.h"
#include "engine/Camera.h"
#include "engine/EngineContext.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextCache.h"
#include "engine/TextLabel.h"
#include "engine/WorldRenderer.h"
#include "engine/headless/OffscreenCanvas.h"
#include "engine/sdl/SdlTextRasterizer.h"
#include "engine/sdl/SdlWindow.h"

namespace {

using World = Bench::ReferenceScene;

void BM_DrawWorldOffscreen(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = width * 16 / 9;
    World world(false);
    Engine::OffscreenCanvas canvas(width, height);
    if (!canvas.Ready()) {
        state.SkipWithError(canvas.Error().c_str());
        return;
    }
    Engine::SdlTextRasterizer fonts(
        (std::filesystem::path(OH_BENCH_FONTS_DIR) / Engine::SdlTextRasterizer::REGULAR_FILE)
            .string(),
        "");
    Engine::TextCache text(*canvas.Renderer(), fonts);
    Engine::WorldRenderer renderer(world.context, *canvas.Renderer(), text);
    renderer.Draw();  // the labels' first rasterisation is start-up, not a frame
    for (auto _ : state) {
        renderer.Draw();
        canvas.Renderer()->Present();
    }
    state.counters["quads"] = renderer.LastDrawCount();
    state.SetLabel(std::to_string(width) + "x" + std::to_string(height));
}
BENCHMARK(BM_DrawWorldOffscreen)->Arg(540)->Arg(720)->Arg(1080)->Unit(benchmark::kMillisecond);

void BM_PresentEmptyFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    Engine::SdlWindow::Options options;
    options.width = width;
    options.height = width * 16 / 9;
    options.vsync = false;
    options.software = true;
    options.highDpi = false;
    Engine::SdlWindow window(options);
    if (!window.Ready()) {
        state.SkipWithError(window.Error().c_str());
        return;
    }
    for (auto _ : state) {
        window.Renderer()->Clear({0, 0, 0, 255});
        window.Renderer()->Present();
    }
    state.SetLabel(std::to_string(window.Renderer()->OutputWidth()) + "x" +
                   std::to_string(window.Renderer()->OutputHeight()));
}
BENCHMARK(BM_PresentEmptyFrame)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond);

void BM_SceneUpdateWithoutRendering(benchmark::State& state) {
    World world(true);
    for (auto _ : state) {
        world.context.Frame(1.0f / 60.0f);
    }
}
BENCHMARK(BM_SceneUpdateWithoutRendering)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // No display and no sound are needed; these are the settings measured on our machines.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_setenv("SDL_RENDER_DRIVER", "software", 0);
    SDL_setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
