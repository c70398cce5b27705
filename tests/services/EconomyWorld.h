// A small economy for tests: the fixture configuration (with assets replaced where a test
// needs other numbers), an in-memory save and the game's rule services built by its own
// RulesInstaller (the wallet, research, recipes, the tutorial, the tasks, the clock on a manual
// wall clock, the boosts and analytics), with a currency sound, a window closer and an
// analytics sink that record what they are asked, and a manual timeline for the tutorial.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/Log.h"
#include "core/ManualClock.h"
#include "core/RulesInstaller.h"
#include "core/TimeService.h"
#include "core/TimeUtility.h"
#include "core/UpdateService.h"
#include "services/AbilityService.h"
#include "services/AnalyticsService.h"
#include "services/BoostService.h"
#include "services/IAnalyticsSink.h"
#include "services/ICurrencySound.h"
#include "services/IWindowCloser.h"
#include "services/ManualDelayedCalls.h"
#include "services/MemorySaveStorage.h"
#include "services/PlayerPocketService.h"
#include "services/PlayerSavesService.h"
#include "services/RecipeService.h"
#include "services/TaskService.h"
#include "services/TutorialService.h"
#include "settings/FolderAssetSource.h"
#include "settings/MemoryAssetSource.h"
#include "settings/SettingsService.h"

namespace Data {
// Readable demands in test failures: "Wood x3".
inline void PrintTo(const ResourceDemand& demand, std::ostream* out) {
    *out << demand.Id << " x" << demand.Value;
}
}  // namespace Data

namespace EconomyTest {

constexpr std::int64_t T0 = 1'767'000'000;  // the wall clock's start, a Unix second

struct LogLines : Core::ILogSink {
    std::vector<std::string> lines;
    void Write(Core::LogLevel, std::string_view line) override { lines.emplace_back(line); }
};

struct FixedFrameTime : Core::IFrameTime {
    float delta = 1.0f / 60.0f;
    float DeltaTime() const override { return delta; }
};

struct CountingSound : Services::ICurrencySound {
    int plays = 0;
    void PlayCurrencySound() override { ++plays; }
};

struct CountingWindows : Services::IWindowCloser {
    int closes = 0;
    void CloseWindow() override { ++closes; }
};

struct ReportedEvent {
    std::string name;
    Services::AnalyticsArgs args;
};

struct RecordingSink : Services::IAnalyticsSink {
    std::vector<ReportedEvent> events;
    void Report(const std::string& eventName, const Services::AnalyticsArgs& args) override {
        events.push_back({eventName, args});
    }
};

// The fixture configuration set, as a memory source a test can change asset by asset.
inline Settings::MemoryAssetSource FixtureAssets() {
    const Settings::FolderAssetSource folder(std::string(OH_TEST_DATA_DIR) + "/config");
    return Settings::MemoryAssetSource(folder, Settings::SettingsService::AssetNames());
}

struct EconomyWorld {
    explicit EconomyWorld(const Settings::IAssetSource& assets = FixtureAssets())
        : rules({{log, timeUtility, frameTime, assets, storage, sink, timeline},
                 sound,
                 [this]() -> Services::IWindowCloser& { return windows; }}) {}

    // A first launch: a new record (100 "Soft"), the wallet's lists, the clock started at T0.
    void StartNewGame() {
        bool isFirstLaunch = false;
        saves.LoadPlayerData(isFirstLaunch);
        wallet.Init();
        clock.SetPreviousTime(0);
        clock.StartService();
    }

    Entities::GlobalSave& Save() { return *saves.GlobalSave(); }

    LogLines logLines;
    Core::Log log{logLines};
    Core::ManualClock wallClock{T0};
    Core::TimeUtility timeUtility{wallClock};
    FixedFrameTime frameTime;
    Services::MemorySaveStorage storage;
    CountingSound sound;
    CountingWindows windows;
    Services::ManualDelayedCalls timeline;
    RecordingSink sink;
    Core::RulesInstaller rules;
    const Settings::SettingsService& settings = rules.Settings();
    Services::PlayerSavesService& saves = rules.Saves();
    Services::PlayerPocketService& wallet = rules.Pocket();
    Services::AbilityService& abilities = rules.Abilities();
    Services::RecipeService& recipes = rules.Recipes();
    Services::TutorialService& tutorial = rules.Tutorial();
    Services::TaskService& tasks = rules.Tasks();
    Core::UpdateService& updateService = rules.Updates();
    Core::TimeService& clock = rules.Clock();
    Services::BoostService& boosts = rules.Boosts();
    Services::AnalyticsService& analytics = rules.Analytics();
};

// Everything the wallet announced, in order, as text: "updated Ore", "added Wood 2.5".
struct WalletListener {
    explicit WalletListener(Services::PlayerPocketService& wallet)
        : updated(wallet.OnResourcesUpdated.Subscribe([this](Settings::ResourceType type) {
              heard.push_back("updated " + std::string(Settings::ToName(type)));
          })),
          added(wallet.OnResourceAdded.Subscribe([this](const std::string& id, float amount) {
              heard.push_back("added " + id + " " + fmt::format("{}", amount));
          })) {}

    std::vector<std::string> heard;
    Core::Subscription updated;
    Core::Subscription added;
};

}  // namespace EconomyTest
