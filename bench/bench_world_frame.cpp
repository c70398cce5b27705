// The whole world's frame and the game's start-up, each beside its baseline in the same run:
//   - BM_EmptyEngineFrame: an engine with nothing in it (the engine benchmark's empty frame);
//   - BM_EmptyFrameDrawn: the same, cleared and presented offscreen (the drawing floor);
//   - BM_WholeWorldFrame: the real game on the game's configuration with every planet open,
//     its ship flying, update and render offscreen with the software renderer; `draw_calls` is
//     the geometry calls a frame sends to SDL;
//   - BM_WholeWorldFrameWithPlanetPage: the same with the planet page open over it;
//   - BM_WholeWorldFrameWithProjectsPage: the same with the ability tree and a project's
//     window open over it;
//   - BM_WholeWorldFrameOverReference: the whole world's frame and the reference scene's (500
//     sprites, 50 labels, bench/ReferenceScene.h), update and draw at the same size, taken in
//     turn in every iteration; `ratio` is the world's time over the reference's;
//   - BM_LateGameFrameWithoutDrawing: the whole game with every planet open and no renderer,
//     one frame; `ratio` is its time over an empty engine's frame measured beside it;
//   - BM_BareWindowFirstFrame: an SDL window opened and its first (empty) frame presented;
//   - BM_GameFirstFrame{Cold,Warm}OverBareWindow: in each iteration a bare window's first
//     frame, then the whole game built on the same window and its first frame drawn, on an
//     empty data folder (cold) or one holding the pictures an earlier run kept (warm);
//     `ratio` is the game's time over the bare window's.
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "OpenWorld.h"
#include "ReferenceScene.h"
#include "core/ILogSink.h"
#include "core/MainInstaller.h"
#include "core/ManualClock.h"
#include "core/StartGameService.h"
#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/TextCache.h"
#include "engine/WorldRenderer.h"
#include "engine/headless/OffscreenCanvas.h"
#include "engine/headless/RecordingAudioBackend.h"
#include "engine/sdl/SdlTextRasterizer.h"
#include "engine/sdl/SdlWindow.h"
#include "scene/Game.h"
#include "services/MemorySaveStorage.h"
#include "services/UIService.h"
#include "services/ViewPlanetService.h"
#include "ui/AbilityView.h"
#include "ui/PanelType.h"

namespace {

constexpr float STEP = 1.0f / 60.0f;
constexpr int WIDTH = 720;  // a portrait phone frame
constexpr int HEIGHT = 1280;
constexpr std::int64_t CLOCK = 1'767'000'000;

struct SilentLog final : Core::ILogSink {
    void Write(Core::LogLevel, std::string_view) override {}
};

// What a game instance borrows, kept for the whole benchmark.
struct Platform {
    SilentLog log;
    Core::ManualClock clock{CLOCK};
    Engine::RecordingAudioBackend audio;
    Services::MemorySaveStorage storage;
    Engine::SdlTextRasterizer text{std::filesystem::path(OH_BENCH_FONTS_DIR)};

    Scene::GamePlatform For(Engine::IRenderer& renderer) {
        Scene::GamePlatform platform{clock, log, audio, storage};
        platform.renderer = &renderer;
        platform.text = &text;
        platform.screenWidth = WIDTH;
        platform.screenHeight = HEIGHT;
        return platform;
    }
};

Scene::GameOptions Options() {
    Scene::GameOptions options;
    options.configDir = std::filesystem::path(OH_SOURCE_DIR) / "assets" / "config";
    options.dataDir = std::filesystem::temp_directory_path() / "oh-bench-world";
    return options;
}

void BM_EmptyEngineFrame(benchmark::State& state) {
    Engine::EngineContext context;
    for (auto _ : state) {
        context.Frame(STEP);
    }
}
BENCHMARK(BM_EmptyEngineFrame)->Unit(benchmark::kMicrosecond);

void BM_EmptyFrameDrawn(benchmark::State& state) {
    Engine::OffscreenCanvas canvas(WIDTH, HEIGHT);
    if (!canvas.Ready()) {
        state.SkipWithError(canvas.Error().c_str());
        return;
    }
    Platform platform;
    Engine::EngineContext context;
    Engine::TextCache text(*canvas.Renderer(), platform.text);
    Engine::WorldRenderer renderer(context, *canvas.Renderer(), text);
    context.AddFrameHook(Engine::FrameStage::Draw, renderer);
    for (auto _ : state) {
        context.Frame(STEP);
        canvas.Renderer()->Present();
    }
    context.RemoveFrameHook(Engine::FrameStage::Draw, renderer);
}
BENCHMARK(BM_EmptyFrameDrawn)->Unit(benchmark::kMillisecond);

// The real game with every planet open, `open` run on it (an empty string, or why it could
// not), 60 frames to paint the art, rasterise every label and set the ships under way, then
// timed frames: update and render offscreen.
void RunWholeWorld(benchmark::State& state, const std::function<std::string(Scene::Game&)>& open) {
    Engine::OffscreenCanvas canvas(WIDTH, HEIGHT);
    if (!canvas.Ready()) {
        state.SkipWithError(canvas.Error().c_str());
        return;
    }
    Platform platform;
    Scene::Game game(Options(), platform.For(*canvas.Renderer()));
    Bench::OpenEveryPlanet(game);
    if (const std::string error = open(game); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int i = 0; i < 60; ++i) {
        game.Frame(STEP);
    }
    const int calls = canvas.Renderer()->GeometryCalls();
    for (auto _ : state) {
        platform.clock.Advance(STEP);
        game.Frame(STEP);
        canvas.Renderer()->Present();
    }
    state.counters["planets"] =
        static_cast<double>(game.Services().Saves().GlobalSave()->Planets.size());
    state.counters["draw_calls"] = static_cast<double>(canvas.Renderer()->GeometryCalls() - calls) /
                                   static_cast<double>(state.iterations());
}

void BM_WholeWorldFrame(benchmark::State& state) {
    RunWholeWorld(state, [](Scene::Game&) { return std::string(); });
}
BENCHMARK(BM_WholeWorldFrame)->Unit(benchmark::kMillisecond);

// The same frame with the planet page open over the world: its live rows, the prices'
// colours, the panel's layout and drawing.
void BM_WholeWorldFrameWithPlanetPage(benchmark::State& state) {
    RunWholeWorld(state, [](Scene::Game& game) {
        auto& planets = game.Services().Start().Planets();
        game.Services().UI().ShowPlanetPanel(*planets.begin()->second);
        return std::string();
    });
}
BENCHMARK(BM_WholeWorldFrameWithPlanetPage)->Unit(benchmark::kMillisecond);

// The same frame with the projects page and a project's window open: every node redrawn on
// each change of the wallet the mining makes, the price rows, the links' drawing.
void BM_WholeWorldFrameWithProjectsPage(benchmark::State& state) {
    RunWholeWorld(state, [](Scene::Game& game) {
        game.Services().UI().OnPanelButtonClicked(Views::PanelType::AbilityTree);
        game.Frame(STEP);
        Engine::GameObject* node = game.Engine().GetScene().Find(
            "UI/Main/Panel/Content/AbilityTree/Tree/Content/Ability 1");
        if (node == nullptr) {
            return std::string("the projects page has no node of ability 1");
        }
        game.Services().UI().ShowAbilityWindow(*node->GetComponent<Views::AbilityView>());
        return std::string();
    });
}
BENCHMARK(BM_WholeWorldFrameWithProjectsPage)->Unit(benchmark::kMillisecond);

// The CPU seconds this thread spends in `step` (the software renderer draws on it): a busy
// host slows both sides of a ratio alike without its waits counting.
template <typename Step>
double Timed(Step&& step) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + 1e-9 * static_cast<double>(time.tv_nsec);
    };
    const double start = now();
    step();
    return now() - start;
}

void BM_WholeWorldFrameOverReference(benchmark::State& state) {
    Engine::OffscreenCanvas worldCanvas(WIDTH, HEIGHT);
    Engine::OffscreenCanvas referenceCanvas(WIDTH, HEIGHT);
    if (!worldCanvas.Ready() || !referenceCanvas.Ready()) {
        state.SkipWithError("no offscreen canvas");
        return;
    }
    Platform platform;
    Scene::Game game(Options(), platform.For(*worldCanvas.Renderer()));
    Bench::OpenEveryPlanet(game);
    Bench::ReferenceScene reference(false);
    Engine::TextCache text(*referenceCanvas.Renderer(), platform.text);
    Engine::WorldRenderer renderer(reference.context, *referenceCanvas.Renderer(), text);
    reference.context.AddFrameHook(Engine::FrameStage::Draw, renderer);
    for (int i = 0; i < 60; ++i) {
        game.Frame(STEP);
        reference.context.Frame(STEP);
    }
    double world = 0.0;
    double scene = 0.0;
    for (auto _ : state) {
        world += Timed([&] {
            platform.clock.Advance(STEP);
            game.Frame(STEP);
            worldCanvas.Renderer()->Present();
        });
        scene += Timed([&] {
            reference.context.Frame(STEP);
            referenceCanvas.Renderer()->Present();
        });
    }
    reference.context.RemoveFrameHook(Engine::FrameStage::Draw, renderer);
    const double frames = static_cast<double>(state.iterations());
    state.counters["world_ms"] = 1000.0 * world / frames;
    state.counters["reference_ms"] = 1000.0 * scene / frames;
    state.counters["ratio"] = world / scene;
}
BENCHMARK(BM_WholeWorldFrameOverReference)->Unit(benchmark::kMillisecond);

void BM_LateGameFrameWithoutDrawing(benchmark::State& state) {
    Platform platform;
    Scene::GamePlatform bare{platform.clock, platform.log, platform.audio, platform.storage};
    bare.screenWidth = WIDTH;  // no renderer: nothing is drawn or painted
    bare.screenHeight = HEIGHT;
    Scene::Game game(Options(), bare);
    Bench::OpenEveryPlanet(game);
    Engine::EngineContext empty;
    for (int i = 0; i < 600; ++i) {  // every late star faded in, ships under way
        platform.clock.Advance(STEP);
        game.Frame(STEP);
    }
    double frame = 0.0;
    double baseline = 0.0;
    for (auto _ : state) {
        frame += Timed([&] {
            platform.clock.Advance(STEP);
            game.Frame(STEP);
        });
        baseline += Timed([&] { empty.Frame(STEP); });
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["frame_us"] = 1e6 * frame / frames;
    state.counters["empty_us"] = 1e6 * baseline / frames;
    state.counters["ratio"] = frame / baseline;
}
BENCHMARK(BM_LateGameFrameWithoutDrawing)->Unit(benchmark::kMicrosecond);

Engine::SdlWindow::Options WindowOptions() {
    Engine::SdlWindow::Options options;
    options.width = WIDTH;
    options.height = HEIGHT;
    options.vsync = false;
    options.software = true;
    options.highDpi = false;
    return options;
}

void BM_BareWindowFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        Engine::SdlWindow window(WindowOptions());
        if (!window.Ready()) {
            state.SkipWithError(window.Error().c_str());
            return;
        }
        window.Renderer()->Clear({0, 0, 0, 255});
        window.Renderer()->Present();
    }
}
BENCHMARK(BM_BareWindowFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

// A data folder of its own for the start-up rows: empty for a cold start, holding the
// pictures a whole earlier run painted for a warm one.
std::filesystem::path StartFolder(bool warm) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         (warm ? "oh-bench-start-warm" : "oh-bench-start-cold");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    if (warm) {
        Engine::OffscreenCanvas canvas(WIDTH, HEIGHT);
        Platform platform;
        Scene::GameOptions options = Options();
        options.dataDir = folder;
        Scene::Game game(options, platform.For(*canvas.Renderer()));
        while (!game.Painting().Done()) {
            game.Frame(STEP);
        }
    }
    return folder;
}

// In every iteration a bare window's first frame, then the same window with the whole game
// built on it and its first frame drawn (services, save, scene, the pictures on screen painted
// or read back, uploaded); `ratio` is the game's CPU time over the bare window's, `painted`
// the pictures the game painted before its first frame, `shown_textures` those it uploaded.
void RunFirstFrame(benchmark::State& state, bool warm) {
    const std::filesystem::path folder = StartFolder(warm);
    const std::filesystem::path kept = folder / Scene::Game::ART_FILE;
    const std::filesystem::path copy = folder.string() + ".kept";
    if (warm) {
        std::filesystem::copy_file(kept, copy, std::filesystem::copy_options::overwrite_existing);
    }
    double bare = 0.0;
    double game = 0.0;
    double painted = 0.0;
    double textures = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        if (warm) {
            std::filesystem::copy_file(copy, kept);
        }
        state.ResumeTiming();
        bare += Timed([&] {
            Engine::SdlWindow window(WindowOptions());
            window.Renderer()->Clear({0, 0, 0, 255});
            window.Renderer()->Present();
        });
        Platform platform;
        Scene::GameOptions options = Options();
        options.dataDir = folder;
        std::unique_ptr<Engine::SdlWindow> window;
        std::unique_ptr<Scene::Game> started;
        game += Timed([&] {
            window = std::make_unique<Engine::SdlWindow>(WindowOptions());
            started = std::make_unique<Scene::Game>(options, platform.For(*window->Renderer()));
            started->Frame(STEP);
            window->Renderer()->Present();
        });
        painted += static_cast<double>(started->Sprites().PaintedCount());
        textures += static_cast<double>(started->Art().TextureCount());
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["bare_ms"] = 1000.0 * bare / runs;
    state.counters["game_ms"] = 1000.0 * game / runs;
    state.counters["ratio"] = game / bare;
    state.counters["painted"] = painted / runs;
    state.counters["shown_textures"] = textures / runs;
}

void BM_GameFirstFrameColdOverBareWindow(benchmark::State& state) {
    RunFirstFrame(state, false);
}
BENCHMARK(BM_GameFirstFrameColdOverBareWindow)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_GameFirstFrameWarmOverBareWindow(benchmark::State& state) {
    RunFirstFrame(state, true);
}
BENCHMARK(BM_GameFirstFrameWarmOverBareWindow)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    // No display and no sound device needed: the software renderer with SDL's dummy drivers.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
