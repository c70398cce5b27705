// The game's start-up and its end against the number of configured planets: the game's own
// configuration with its planet list repeated to N planets (ids 0 .. N - 1, the copies closed
// and opened by no research), built headless (no renderer, as the runner starts it) up to
// its first frame, then torn down. Google Benchmark fits each to a complexity and reports it
// beside the per-size times, so the growth reads off one run:
//   - BM_StartUp/N: services, settings, save, the whole world and its first frame;
//   - BM_TearDown/N: destroying the same game (scene first, then the services).
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/ILogSink.h"
#include "core/ManualClock.h"
#include "engine/headless/RecordingAudioBackend.h"
#include "scene/Game.h"
#include "services/MemorySaveStorage.h"

namespace {

constexpr float STEP = 1.0f / 60.0f;
constexpr std::int64_t CLOCK = 1'767'000'000;
constexpr int MOST_PLANETS = 10000;  // the most ids the configuration allows

struct SilentLog final : Core::ILogSink {
    void Write(Core::LogLevel, std::string_view) override {}
};

// A configuration folder with `count` planets, written once per size.
std::filesystem::path ConfigWithPlanets(int count) {
    const std::filesystem::path source = std::filesystem::path(OH_SOURCE_DIR) / "assets/config";
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("oh-bench-startup-" + std::to_string(count));
    std::filesystem::create_directories(folder);
    for (const auto& entry : std::filesystem::directory_iterator(source)) {
        std::filesystem::copy_file(entry.path(), folder / entry.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    std::ifstream in(source / "PlanetsConfig.json");
    nlohmann::json config = nlohmann::json::parse(in);
    const nlohmann::json authored = config["PlanetsList"];
    nlohmann::json& planets = config["PlanetsList"];
    planets = nlohmann::json::array();
    for (int id = 0; id < count; ++id) {
        nlohmann::json planet = authored[static_cast<std::size_t>(id) % authored.size()];
        if (id >= static_cast<int>(authored.size())) {
            planet["AvailableOnStart"] = false;
            planet.erase("AbilityId");
        }
        planet["Id"] = id;
        planets.push_back(std::move(planet));
    }
    std::ofstream(folder / "PlanetsConfig.json") << config.dump();
    return folder;
}

// What a game instance borrows, and the game itself.
struct Instance {
    SilentLog log;
    Core::ManualClock clock{CLOCK};
    Engine::RecordingAudioBackend audio;
    Services::MemorySaveStorage storage;
    std::unique_ptr<Scene::Game> game;

    void Start(const std::filesystem::path& config) {
        Scene::GameOptions options;
        options.configDir = config;
        options.dataDir = std::filesystem::temp_directory_path() / "oh-bench-startup-data";
        game =
            std::make_unique<Scene::Game>(options, Scene::GamePlatform{clock, log, audio, storage});
        game->Frame(STEP);
    }
};

// An eighth, a quarter, a half and all of the most planets, each fitted to a complexity.
void Sizes(benchmark::internal::Benchmark* benchmark) {
    for (int size : {MOST_PLANETS / 8, MOST_PLANETS / 4, MOST_PLANETS / 2, MOST_PLANETS}) {
        benchmark->Arg(size);
    }
    benchmark->Unit(benchmark::kMillisecond)->Complexity();
}

void BM_StartUp(benchmark::State& state) {
    const std::filesystem::path config = ConfigWithPlanets(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto instance = std::make_unique<Instance>();
        instance->Start(config);
        state.PauseTiming();
        instance.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StartUp)->Apply(Sizes);

void BM_TearDown(benchmark::State& state) {
    const std::filesystem::path config = ConfigWithPlanets(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto instance = std::make_unique<Instance>();
        instance->Start(config);
        state.ResumeTiming();
        instance.reset();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TearDown)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
