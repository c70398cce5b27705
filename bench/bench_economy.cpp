// The economy under a late-game load: every planet open at high levels, all eleven benches
// crafting, a pocket of every resource, and listeners that do what panels do (mark themselves
// dirty), on the game's own rule services. Measures one frame's entity pass, and the largest
// catch-up the content allows against advancing the same span in one-second steps.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Log.h"
#include "core/ManualClock.h"
#include "core/RulesInstaller.h"
#include "core/TimeService.h"
#include "core/TimeUtility.h"
#include "core/UpdateService.h"
#include "entities/GlobalSave.h"
#include "services/AbilityService.h"
#include "services/BoostService.h"
#include "services/IAnalyticsSink.h"
#include "services/ICurrencySound.h"
#include "services/IWindowCloser.h"
#include "services/ManualDelayedCalls.h"
#include "services/MemorySaveStorage.h"
#include "services/PlayerPocketService.h"
#include "services/PlayerSavesService.h"
#include "services/RecipeService.h"
#include "settings/FolderAssetSource.h"
#include "settings/SettingsService.h"

namespace {

constexpr std::int64_t NOW = 1'767'000'000;
constexpr int HIGH_LEVEL = 40;
constexpr float STOCK = 1'000'000.0f;  // of every resource: the benches never run dry
constexpr int WORKSHOPS = 6;
constexpr int RECYCLERS = 5;

struct NullSink : Core::ILogSink {
    void Write(Core::LogLevel, std::string_view) override {}
};

// What the rules ask of the outside, answered by doing nothing.
struct Quiet : Services::IAnalyticsSink, Services::IWindowCloser, Services::ICurrencySound {
    void Report(const std::string&, const Services::AnalyticsArgs&) override {}
    void CloseWindow() override {}
    void PlayCurrencySound() override {}
};

struct FrameTime : Core::IFrameTime {
    float delta = 1.0f / 60.0f;
    float DeltaTime() const override { return delta; }
};

// One game's economy with the late-game state, its clock armed to catch up `absentSeconds`
// (0: no catch-up) or ready to tick.
class LateGame {
public:
    explicit LateGame(const Settings::IAssetSource& assets, std::int64_t absentSeconds)
        : _rules({{_log, _timeUtility, _frameTime, assets, _storage, _quiet, _timeline},
                  _quiet,
                  [this]() -> Services::IWindowCloser& { return _quiet; }}) {
        bool isFirstLaunch = false;
        _saves.LoadPlayerData(isFirstLaunch);
        Entities::GlobalSave& save = *_saves.GlobalSave();
        for (const Settings::Ability& ability : _settings.AbilitiesTree().Abilities()) {
            save.UnlockedAbilities.push_back(ability.Id);
        }
        _abilities.UpdateParameters();
        for (const auto& [id, resource] : _settings.GameResources()) {
            save.PlayerPocket.AddResource(id, STOCK);
        }
        _wallClock.SetUnixSeconds(NOW);
        const std::int64_t start = NOW - absentSeconds;
        _clock.SetPreviousTime(absentSeconds > 0 ? start : 0);
        // The crafting and planet boosts ran out inside the absence: the catch-up splits there.
        save.Boosts = {start + 3600, start + 300, start + 300};
        save.BoostPlanetId = 5;
        AddPlanets(save);
        AddBenches(save.Workshops, 0, WORKSHOPS, _settings.Recipes().FirstBenchRecipes().size());
        AddBenches(save.Recyclings, 1, RECYCLERS, _settings.Recipes().SecondBenchRecipes().size());
        _wallet.Init();
        AttachPanels(save);
        _clock.StartService();
        _boosts.CalculateActiveBoosts(absentSeconds > 0 ? start : NOW);
    }

    void Tick() { _updateService.Update(); }
    void SetFrame(float seconds) { _frameTime.delta = seconds; }
    // Admits the entities with one frame, so the timed passes see them all.
    void Admit() {
        SetFrame(0.0f);
        Tick();
    }
    int DirtyMarks() const { return _dirtyMarks; }

private:
    void AddPlanets(Entities::GlobalSave& save) {
        for (const Settings::PlanetSettings& config : _settings.Planets().PlanetsList()) {
            auto planet = std::make_unique<Entities::Planet>();
            planet->SetSettings(config, _wallet, _abilities, _boosts);
            planet->OpenPlanet();
            planet->SetLevel(Settings::PlanetParameterType::MiningRate, HIGH_LEVEL);
            planet->SetLevel(Settings::PlanetParameterType::ShipSpeed, HIGH_LEVEL);
            planet->SetLevel(Settings::PlanetParameterType::ShipCapacity, HIGH_LEVEL);
            _clock.AddUpdatable(planet.get());
            save.Planets.TryAdd(config.Id, std::move(planet));
        }
    }

    void AddBenches(std::vector<std::unique_ptr<Entities::Bench>>& into, int kind, int count,
                    std::size_t recipes) {
        for (int slot = 0; slot < count; ++slot) {
            auto bench = std::make_unique<Entities::Bench>(kind, slot);
            bench->SetSettings(_wallet, _recipes, _abilities, _boosts);
            bench->SetRecipe(static_cast<int>(static_cast<std::size_t>(slot) % recipes), true);
            _clock.AddUpdatable(bench.get());
            into.push_back(std::move(bench));
        }
    }

    // What the panels, halos and tasks hang on the economy: each change marks them dirty.
    void AttachPanels(Entities::GlobalSave& save) {
        const auto mark = [this] { ++_dirtyMarks; };
        for (int panel = 0; panel < 4; ++panel) {  // currencies and the three resource tabs
            _listeners.push_back(
                _wallet.OnResourcesUpdated.Subscribe([mark](Settings::ResourceType) { mark(); }));
        }
        for (std::size_t halo = 0; halo < save.Planets.size(); ++halo) {
            _listeners.push_back(
                _wallet.OnResourcesUpdated.Subscribe([mark](Settings::ResourceType type) {
                    if (type == Settings::ResourceType::None) {
                        mark();
                    }
                }));
        }
        _listeners.push_back(_wallet.OnResourceAdded.Subscribe(  // collecting tasks
            [mark](const std::string&, float) { mark(); }));
        for (auto* benches : {&save.Workshops, &save.Recyclings}) {
            for (const auto& bench : *benches) {
                _listeners.push_back(bench->WasUpdated.Subscribe(mark));
            }
        }
    }

    NullSink _sink;
    Core::Log _log{_sink};
    Core::ManualClock _wallClock{NOW};
    Core::TimeUtility _timeUtility{_wallClock};
    FrameTime _frameTime;
    Services::MemorySaveStorage _storage;
    Quiet _quiet;
    Services::ManualDelayedCalls _timeline;
    Core::RulesInstaller _rules;
    const Settings::SettingsService& _settings = _rules.Settings();
    Core::UpdateService& _updateService = _rules.Updates();
    Services::PlayerSavesService& _saves = _rules.Saves();
    Services::PlayerPocketService& _wallet = _rules.Pocket();
    Services::AbilityService& _abilities = _rules.Abilities();
    Services::RecipeService& _recipes = _rules.Recipes();
    Core::TimeService& _clock = _rules.Clock();
    Services::BoostService& _boosts = _rules.Boosts();
    std::vector<Core::Subscription> _listeners;
    int _dirtyMarks = 0;
};

const Settings::IAssetSource& GameAssets() {
    static const Settings::FolderAssetSource assets(std::string(OH_SOURCE_DIR) + "/assets/config");
    return assets;
}

std::int64_t LargestCatchUp() {
    return static_cast<std::int64_t>(
               Settings::SettingsService(GameAssets()).MainGameConfig().MaxInactiveMinutes) *
           60;
}

// (a) One frame of play: every planet and bench advanced by 1/60 s.
void BM_FrameUpdate(benchmark::State& state) {
    LateGame game(GameAssets(), 0);
    game.Admit();
    game.SetFrame(1.0f / 60.0f);
    for (auto _ : state) {
        game.Tick();
    }
    state.counters["dirty_marks_per_frame"] = benchmark::Counter(
        static_cast<double>(game.DirtyMarks()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameUpdate);

// (b) The capped catch-up in one pass of the clock, against the same span in one-second
// frames, each from the same fresh state. The time reported is the catch-up's.
void BM_CatchUpAgainstOneSecondSteps(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const std::int64_t span = LargestCatchUp();
    double catchUpSeconds = 0.0;
    double stepsSeconds = 0.0;
    for (auto _ : state) {
        LateGame caughtUp(GameAssets(), span);
        const Clock::time_point catchUpStart = Clock::now();
        caughtUp.Tick();  // admits everything, then runs the whole catch-up
        const double catchUp = std::chrono::duration<double>(Clock::now() - catchUpStart).count();

        LateGame stepped(GameAssets(), span);
        stepped.Admit();
        stepped.SetFrame(1.0f);
        const Clock::time_point stepsStart = Clock::now();
        for (std::int64_t second = 0; second < span; ++second) {
            stepped.Tick();
        }
        const double steps = std::chrono::duration<double>(Clock::now() - stepsStart).count();

        state.SetIterationTime(catchUp);
        catchUpSeconds += catchUp;
        stepsSeconds += steps;
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["span_s"] = static_cast<double>(span);
    state.counters["catch_up_ms"] = catchUpSeconds / iterations * 1e3;
    state.counters["one_second_steps_ms"] = stepsSeconds / iterations * 1e3;
    state.counters["steps_over_catch_up"] = stepsSeconds / catchUpSeconds;
}
// Each iteration also runs the baseline (a few hundred ms), so the count is fixed: left to the
// library's minimum time, the far shorter catch-up alone would ask for thousands.
constexpr int CATCH_UP_ITERATIONS = 10;
BENCHMARK(BM_CatchUpAgainstOneSecondSteps)
    ->UseManualTime()
    ->Iterations(CATCH_UP_ITERATIONS)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
