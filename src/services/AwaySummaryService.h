// The summary of the catch-up shown when the player comes back: it listens to the wallet
// during each catch-up pass, so it sums exactly what the game credited; a pass of at least
// MIN_SECONDS_AWAY (or any pass while a summary waits) becomes the summary to show, kept in
// its store until the player dismisses it, so a quit before then loses nothing and a relaunch
// shows one summary for the whole time. During the guided tutorial nothing is summed or kept.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "core/Event.h"
#include "core/Log.h"
#include "core/Subscription.h"
#include "core/TimeService.h"
#include "services/AwaySummary.h"
#include "services/IAwaySummaryStore.h"

namespace Services {

class AnalyticsService;
class PlayerPocketService;
class PlayerSavesService;
class TutorialService;

class AwaySummaryService {
public:
    static constexpr std::int64_t MIN_SECONDS_AWAY = 5 * 60;

    // Takes up a summary its store kept from an earlier run and follows the clock's passes.
    AwaySummaryService(Core::TimeService& clock, PlayerPocketService& wallet,
                       PlayerSavesService& saves, TutorialService& tutorial,
                       AnalyticsService& analytics, IAwaySummaryStore& store, Core::Log& log);
    AwaySummaryService(const AwaySummaryService&) = delete;
    AwaySummaryService& operator=(const AwaySummaryService&) = delete;

    // The summary waiting to be seen; empty once dismissed.
    const std::optional<AwaySummary>& Pending() const { return _pending; }
    void Dismiss();  // the player has seen it: it is dropped here and from the store

    // A pass ended with a summary to show (a new one or a larger one).
    Core::Event<> OnSummaryReady;

private:
    void CatchUpStartedHandler();
    void CatchUpFinishedHandler(std::int64_t secondsAway, std::int32_t secondsCounted);
    void ResourceAddedHandler(const std::string& id, float value);
    void Report(const AwaySummary& pass);  // the log line and the analytics event

    Core::TimeService& _clock;
    PlayerPocketService& _wallet;
    PlayerSavesService& _saves;
    TutorialService& _tutorial;
    AnalyticsService& _analytics;
    IAwaySummaryStore& _store;
    Core::Log& _log;

    std::optional<AwaySummary> _pending;
    AwaySummary _pass;                              // the pass under way
    Core::OrderedMap<std::string, double> _before;  // the holdings when it began
    std::set<std::string> _products;                // what the started benches make
    Core::Subscription _walletSubscription;         // held during a pass only
    Core::Subscription _startedSubscription;
    Core::Subscription _finishedSubscription;
};

}  // namespace Services
