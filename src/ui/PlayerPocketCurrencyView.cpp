// PlayerPocketCurrencyView: the two counters from the wallet.
#include "ui/PlayerPocketCurrencyView.h"

#include <cmath>

#include "engine/ui/Text.h"
#include "services/PlayerPocketService.h"
#include "settings/StaticNames.h"
#include "ui/UiUtils.h"

namespace Views {

namespace {

// Whole units, rounded down (99.9 shows 99), held within the counter's range.
std::int32_t WholeUnits(double holding) {
    const double whole = std::floor(holding);
    // Written as a negated test so that NaN lands here too, along with zero and negative holdings:
    // every comparison with NaN is false.
    if (!(whole > 0.0)) {
        return 0;
    }
    // The limit is tested before the cast, because converting a double outside the int32 range is
    // undefined. A holding of 3000000000 becomes 2147483647.
    return whole >= 2147483647.0 ? 2147483647 : static_cast<std::int32_t>(whole);
}

}  // namespace

PlayerPocketCurrencyView::PlayerPocketCurrencyView(Engine::UI::Text& soft, Engine::UI::Text& hard)
    : _soft(soft), _hard(hard) {}

void PlayerPocketCurrencyView::Init(Services::PlayerPocketService& playerPocket) {
    _playerPocket = &playerPocket;
}

// Init must come before the view is enabled, as it does not subscribe by itself. The redraw picks
// up changes made while the view was disabled and not listening.
void PlayerPocketCurrencyView::OnEnable() {
    if (_playerPocket == nullptr) {
        return;
    }
    _resourcesUpdated = _playerPocket->OnResourcesUpdated.Subscribe(
        [this](Settings::ResourceType type) { ResourcesUpdatedHandler(type); });
    Redraw();
}

void PlayerPocketCurrencyView::OnDisable() {
    // The handler captures this view, so the live subscription is replaced with an empty one when
    // the view is disabled.
    _resourcesUpdated = {};
}

void PlayerPocketCurrencyView::ResourcesUpdatedHandler(Settings::ResourceType type) {
    if (type == Settings::ResourceType::None) {
        Redraw();
    }
}

void PlayerPocketCurrencyView::Redraw() {
    const std::int32_t soft = WholeUnits(_playerPocket->GetResource(Settings::StaticNames::Soft));
    const std::int32_t hard = WholeUnits(_playerPocket->GetResource(Settings::StaticNames::Hard));
    _soft.SetText(UIBasics::UiUtils::GetCountableValue(soft, SOFT_ICON));
    _hard.SetText(UIBasics::UiUtils::GetCountableValue(hard, HARD_ICON));
}

}  // namespace Views
