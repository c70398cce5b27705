// BoostTypeView: a boost's card, its look by the wallet and the boost, and its purchase.
#include "ui/BoostTypeView.h"

#include <stdexcept>
#include <string>

#include "core/TimeService.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/BoostService.h"
#include "services/PlayerPocketService.h"
#include "services/SoundService.h"
#include "settings/SettingsService.h"
#include "settings/StaticNames.h"
#include "ui/InterfaceColors.h"
#include "ui/UiUtils.h"

namespace Views {

using UIBasics::UiUtils;

// Turns the boost's record and the wallet into the card's look and its purchase. Init looks the
// record up and keeps its price as a demand, which then decides both the colours and the payment.
// Update polls the wallet and the boost service every frame, so nothing has to tell the card that
// money or a boost has changed. Until Init has run, _boostService is null and both Update and a
// click return at once.
BoostTypeView::BoostTypeView(const Parts& parts) : _parts(parts) {
    if (_parts.image == nullptr || _parts.nameText == nullptr ||
        _parts.descriptionText == nullptr || _parts.priceText == nullptr) {
        throw std::invalid_argument("BoostTypeView: a part is missing");
    }
}

void BoostTypeView::Init(const Settings::SettingsService& settingsService,
                         Services::PlayerPocketService& playerPocketService,
                         Services::BoostService& boostService, Services::SoundService& soundService,
                         const Core::TimeService& timeService) {
    const Settings::SingleBoost* record = settingsService.BoostsSettings().GetBoost(Type());
    // Checked before any pointer is stored, so a card whose first Init fails stays inert.
    if (record == nullptr) {
        std::string message = "BoostTypeView: no boost of type ";
        message += Settings::ToName(Type());
        throw std::invalid_argument(message);
    }
    _playerPocketService = &playerPocketService;
    _boostService = &boostService;
    _soundService = &soundService;
    _timeService = &timeService;
    _parts.nameText->SetText(record->Name);
    _parts.descriptionText->SetText(record->Description);
    _parts.priceText->SetText(UiUtils::GetCountableValue(record->Price, UiUtils::HARD_ICON));
    _demand = {Settings::StaticNames::Hard, record->Price};
}

// The soft boost alone counts as untimed, so it is never covered and can be bought again as long
// as the wallet pays.
bool BoostTypeView::IsTimed() const {
    return Type() != Settings::BoostType::SoftBoost;
}

void BoostTypeView::Update() {
    if (_boostService == nullptr) {
        return;
    }
    const bool running = IsTimed() && _boostService->IsActive(Type());
    if (_parts.inactiveButton != nullptr) {
        _parts.inactiveButton->SetActive(running);
        // Under the cover the colours are left as they were; in the first frame after the boost
        // ends, the code below paints them again. A card with no cover goes on to its colours even
        // while its boost runs.
        if (running) {
            return;
        }
    }
    const bool affordable = _playerPocketService->CanBuy(_demand);
    Engine::Color image = Engine::Color::White();
    image.a = affordable ? 1.0f : UNAFFORDABLE_IMAGE_ALPHA;
    _parts.image->SetColor(image);
    Engine::Color price = affordable ? InterfaceColors::PRICE : InterfaceColors::UNAFFORDABLE_PRICE;
    price.a = affordable ? 1.0f : UNAFFORDABLE_PRICE_ALPHA;
    _parts.priceText->SetColor(price);
}

void BoostTypeView::OnButtonClicked() {
    if (_boostService == nullptr) {
        return;
    }
    // The saved end time moves at once, the active list only on the next frame: ask the end.
    if (IsTimed() && _boostService->IsActive(Type(), _timeService->CurrentTime())) {
        return;
    }
    // The dimmed look does not disable the button, so the payment itself is the gate: when it
    // fails, neither the sound nor the boost follows.
    if (!_playerPocketService->TryBuy(_demand)) {
        return;
    }
    _soundService->PlayUpgradeSound();
    _boostService->ActivateBoost(Type(), 0);
}

}  // namespace Views
