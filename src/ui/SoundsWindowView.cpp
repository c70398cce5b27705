// SoundsWindowView: the switches call the sound service; the credit buttons the wallet.
#include "ui/SoundsWindowView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "services/PlayerPocketService.h"
#include "services/SoundService.h"
#include "settings/StaticNames.h"

namespace Views {

// Binds two toggles to the sound service and two optional buttons to wallet credits. Init stores
// both services and attaches the listeners, so it must run before Show or any click. Show copies
// the stored state into the toggles, while a changed toggle sends its state the other way through
// ValueChangeCheck.
const std::vector<std::string>& SoundsWindowView::CreditedResources() {
    using Settings::StaticNames;
    // Built on the first call; later calls return the same vector.
    static const std::vector<std::string> ids{
        StaticNames::Wood,      StaticNames::Metals,         StaticNames::AntediluvianTechnology,
        StaticNames::Minerals,  StaticNames::Organic,        StaticNames::RadioactiveElements,
        StaticNames::Coal,      StaticNames::Ingots,         StaticNames::Chemicals,
        StaticNames::Computer,  StaticNames::PreciousStones, StaticNames::RadioactiveFuel,
        StaticNames::Armor,     StaticNames::Medicines,      StaticNames::Robot,
        StaticNames::Plasmagun, StaticNames::Mutant};
    return ids;
}

SoundsWindowView::SoundsWindowView(Parts parts) : _parts(parts) {}

void SoundsWindowView::Init(Services::SoundService& soundService,
                            Services::PlayerPocketService& pocketService) {
    _soundService = &soundService;
    _pocketService = &pocketService;
    // The event's bool is dropped: ValueChangeCheck reads the toggle itself, and the flag passed
    // here tells it which of the two changed.
    _parts.musicToggle->OnValueChanged.AddListener([this](bool) { ValueChangeCheck(true); });
    _parts.uiToggle->OnValueChanged.AddListener([this](bool) { ValueChangeCheck(false); });
    if (_parts.addCurrency != nullptr) {
        _parts.addCurrency->OnClick.AddListener([this] { ClickAddCurrency(); });
    }
    if (_parts.addResources != nullptr) {
        _parts.addResources->OnClick.AddListener([this] { ClickAddResources(); });
    }
}

void SoundsWindowView::Show() {
    _parts.musicToggle->SetIsOn(_soundService->IsMusicEnabled());
    _parts.uiToggle->SetIsOn(_soundService->IsUIEnabled());
    // Qualified because this class's Show hides the base one; a plain call would recurse.
    WindowView::Show();
}

void SoundsWindowView::ValueChangeCheck(bool isMusic) {
    if (isMusic) {
        _soundService->ChangeMusicValue(_parts.musicToggle->IsOn());
    } else {
        _soundService->ChangeUIValue(_parts.uiToggle->IsOn());
    }
}

void SoundsWindowView::ClickAddCurrency() {
    _soundService->PlayUpgradeSound();
    _pocketService->AddResource(Settings::StaticNames::Soft, CREDIT_SOFT);
    _pocketService->AddResource(Settings::StaticNames::Hard, CREDIT_HARD);
}

void SoundsWindowView::ClickAddResources() {
    _soundService->PlayUpgradeSound();
    // One call for each of the 17 ids at 1000 apiece, so a click asks for 17000 units in all.
    for (const std::string& id : CreditedResources()) {
        _pocketService->AddResource(id, CREDIT_EACH_RESOURCE);
    }
}

}  // namespace Views
