// ResourceDemandView: one price row of the ability window.
#include "ui/ResourceDemandView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/PlayerPocketService.h"
#include "settings/SettingsService.h"
#include "ui/UiUtils.h"

namespace Views {

// Turns a resource id and a needed amount into an icon and a coloured count, redrawn when the
// wallet reports a change while the row is enabled. Init must come before SetResource and before
// the row is enabled, since both use the pointers it stores. The count is written at once, while
// the icon waits for the sprite source to call back.
ResourceDemandView::ResourceDemandView(Parts parts, SpriteSource sprites)
    : _parts(parts), _sprites(std::move(sprites)) {
    if (_parts.icon == nullptr || _parts.countLabel == nullptr || !_sprites) {
        throw std::invalid_argument("ResourceDemandView: a part is missing");
    }
}

void ResourceDemandView::Init(Services::PlayerPocketService& playerPocket,
                              const Settings::SettingsService& settingsService) {
    _playerPocket = &playerPocket;
    _settingsService = &settingsService;
}

void ResourceDemandView::SetResource(const std::string& id, std::int32_t demandCount) {
    _demandCount = demandCount;
    // A new amount for the same resource skips the picture request, so the icon does not blink,
    // but the count below is still redrawn.
    if (id != _currentId) {
        _currentId = id;
        // Hidden until its picture comes; a late picture for a row that moved on is dropped.
        _parts.icon->SetEnabled(false);
        _sprites(_settingsService->GetResource(id).Sprite,
                 [this, id](const Engine::Sprite& sprite) {
                     if (_currentId == id) {
                         _parts.icon->SetSprite(sprite);
                         _parts.icon->SetEnabled(true);
                     }
                 });
    }
    UpdateResource();
}

void ResourceDemandView::UpdateResource() {
    // The row can be enabled before SetResource has named a resource; there is nothing to look up
    // then.
    if (_currentId.empty()) {
        return;
    }
    // Whole units held; a holding past 32 bits still reads as the most a count can show.
    constexpr double MOST = std::numeric_limits<std::int32_t>::max();
    // Rounded down so that a part of a unit never counts: 9.7 held of 10 needed reads as 9 and is
    // coloured as lacking. The clamp comes before the cast, which is undefined for values outside
    // the 32-bit range.
    const auto have = static_cast<std::int32_t>(
        std::clamp(std::floor(_playerPocket->GetResource(_currentId)), 0.0, MOST));
    using UIBasics::UiUtils;
    _parts.countLabel->SetText(UiUtils::GetCountableValue(have, UiUtils::NO_ICON) + "/" +
                               UiUtils::GetCountableValue(_demandCount, UiUtils::NO_ICON));
    // Compares the same whole number that the text shows, so colour and text agree; holding
    // exactly the demand counts as enough.
    _parts.countLabel->SetColor(have < _demandCount ? HASNT_COLOR : HAS_COLOR);
}

void ResourceDemandView::OnEnable() {
    _resourcesUpdated = _playerPocket->OnResourcesUpdated.Subscribe(
        [this](Settings::ResourceType) { UpdateResource(); });
    // Wallet changes made while the row was disabled were not heard, so the count is brought up to
    // date here.
    UpdateResource();
}

void ResourceDemandView::OnDisable() {
    _resourcesUpdated.Reset();
}

}  // namespace Views
