// AwaySummaryService: the wallet's credits summed around each catch-up pass.
#include "services/AwaySummaryService.h"

#include <cmath>

#include "entities/Bench.h"
#include "entities/GlobalSave.h"
#include "services/AnalyticsService.h"
#include "services/PlayerPocketService.h"
#include "services/PlayerSavesService.h"
#include "services/TutorialService.h"
#include "settings/RecipeSettings.h"

namespace Services {

// Brackets each catch-up pass between the clock's two events. The start takes a snapshot of the
// holdings and begins listening to the wallet; the credits gather in _pass; the finish stops
// listening, works out what was spent and joins the pass to _pending. The pending summary is
// loaded from the store and written back after each change, so it outlasts a restart until Dismiss
// clears both.
AwaySummaryService::AwaySummaryService(Core::TimeService& clock, PlayerPocketService& wallet,
                                       PlayerSavesService& saves, TutorialService& tutorial,
                                       AnalyticsService& analytics, IAwaySummaryStore& store,
                                       Core::Log& log)
    : _clock(clock),
      _wallet(wallet),
      _saves(saves),
      _tutorial(tutorial),
      _analytics(analytics),
      _store(store),
      _log(log),
      _pending(store.Load()) {
    _startedSubscription = _clock.OnCatchUpStarted.Subscribe([this] { CatchUpStartedHandler(); });
    _finishedSubscription = _clock.OnCatchUpFinished.Subscribe(
        [this](std::int64_t away, std::int32_t counted) { CatchUpFinishedHandler(away, counted); });
}

void AwaySummaryService::Dismiss() {
    if (_pending) {
        _pending.reset();
        _store.Clear();
    }
}

void AwaySummaryService::CatchUpStartedHandler() {
    _pass = AwaySummary{};
    _pass.From = _clock.CurrentTime();
    _products.clear();
    _before = {};
    if (const Entities::GlobalSave* save = _saves.GlobalSave()) {
        _before = save->PlayerPocket.Items();
        // Products are noted before the pass runs, from benches already started with a recipe.
        // Made is matched by resource id alone, so a credit of such a resource from another source
        // counts there too.
        for (const auto* benches : {&save->Workshops, &save->Recyclings}) {
            for (const auto& bench : *benches) {
                if (bench->IsStarted() && bench->RecipeSettings() != nullptr) {
                    _products.insert(bench->RecipeSettings()->ResultResourceId);
                }
            }
        }
    }
    // Held only for the length of the pass, so credits from ordinary play stay out of the summary.
    _walletSubscription = _wallet.OnResourceAdded.Subscribe(
        [this](const std::string& id, float value) { ResourceAddedHandler(id, value); });
}

void AwaySummaryService::ResourceAddedHandler(const std::string& id, float value) {
    _pass.Credited[id] += value;
    if (_products.contains(id)) {
        _pass.Made[id] += value;
    }
}

void AwaySummaryService::CatchUpFinishedHandler(std::int64_t secondsAway,
                                                std::int32_t secondsCounted) {
    // Comes before the early return below, so listening ends with the pass in the tutorial as
    // well.
    _walletSubscription.Reset();
    if (!_tutorial.IsTutorialComplete()) {
        Dismiss();  // the guided steps show nothing and keep nothing for later
        return;
    }
    _pass.To = _clock.CurrentTime();
    _pass.SecondsAway = secondsAway;
    _pass.SecondsCounted = secondsCounted;
    _pass.CapSeconds = _clock.MaxInactiveSeconds();
    _pass.Capped = secondsCounted < secondsAway;
    // Whatever the holdings gained less than they were credited, the benches paid (in whole
    // units: smaller differences are the rounding of the sums).
    const auto note = [this](const std::string& id) {
        const double* before = _before.TryGet(id);
        const double* credited = _pass.Credited.TryGet(id);
        // Holding 100 before, credited 40 and holding 110 now gives 30 used. A resource missing
        // from either map counts as 0 there.
        const double used = (before != nullptr ? *before : 0.0) +
                            (credited != nullptr ? *credited : 0.0) - _wallet.GetResource(id);
        if (used >= 0.5) {
            _pass.Used.Set(id, used);
        }
    };
    for (const auto& [id, amount] : _before) {
        note(id);
    }
    // Covers resources first gained during the pass; those held before were handled by the loop
    // above.
    for (const auto& [id, amount] : _pass.Credited) {
        if (!_before.Contains(id)) {
            note(id);
        }
    }
    // A waiting summary takes in a pass of any length above zero, while a new one starts only from
    // MIN_SECONDS_AWAY. With a summary waiting, a pass of zero seconds adds nothing but still
    // raises OnSummaryReady.
    if (_pending) {
        if (secondsAway > 0) {
            _pending->Add(_pass);
            _store.Store(*_pending);
            // Reports this pass alone, as the earlier ones in the sum were reported when they
            // finished.
            Report(_pass);
        }
    } else if (secondsAway >= MIN_SECONDS_AWAY) {
        _pending = _pass;
        _store.Store(*_pending);
        Report(_pass);
    } else {
        return;
    }
    OnSummaryReady.Raise();
}

void AwaySummaryService::Report(const AwaySummary& pass) {
    std::string credited;
    for (const auto& [id, amount] : pass.Credited) {
        if (!credited.empty()) {
            credited += ", ";
        }
        credited += id;
        credited += ' ';
        // Rounds down to whole units, so 12.9 is written as 12 and a credit of 0.4 is still
        // listed, as 0.
        credited += std::to_string(static_cast<std::int64_t>(std::floor(amount)));
    }
    _log.Info("Offline summary: {} s away, {} s counted, credited {}", pass.SecondsAway,
              pass.SecondsCounted, credited.empty() ? std::string("nothing") : credited);
    _analytics.OnOfflineSummary(pass.SecondsAway, pass.SecondsCounted, credited);
}

}  // namespace Services
