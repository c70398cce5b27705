// PlanetStatRowView: a mined resource of the planet shown.
#include "ui/PlanetStatRowView.h"

#include <stdexcept>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "settings/SettingsService.h"
#include "ui/UiUtils.h"

namespace Views {

// Shows one resource's share, rate and held amount. SetConstantFields stores the share and
// requests the picture, and UpdateParameters then uses that share for each new planet-wide rate,
// so it has to be called second. Init must come before both, as the resource's sprite is looked up
// in the settings.
PlanetStatRowView::PlanetStatRowView(Parts parts, SpriteSource sprites)
    : _parts(parts), _sprites(std::move(sprites)) {
    if (_parts.image == nullptr || _parts.resourceLabel == nullptr ||
        _parts.percentLabel == nullptr || _parts.rateLabel == nullptr ||
        _parts.countLabel == nullptr || !_sprites) {
        throw std::invalid_argument("PlanetStatRowView: a part is missing");
    }
}

void PlanetStatRowView::Init(const Settings::SettingsService& settingsService) {
    _settingsService = &settingsService;
}

void PlanetStatRowView::SetConstantFields(const std::string& resourceId, int32_t percent) {
    _resourceId = resourceId;
    // Kept as a fraction for UpdateParameters: 33 percent becomes 0.33.
    _percent = static_cast<float>(percent) / 100.0f;
    _parts.resourceLabel->SetText(resourceId);
    _parts.percentLabel->SetText(std::to_string(percent) + "%");
    // Hidden until its picture comes; a later resource's picture wins over an earlier one's.
    _parts.image->SetEnabled(false);
    _sprites(_settingsService->GetResource(resourceId).Sprite,
             [this, resourceId](const Engine::Sprite& sprite) {
                 // The id was captured by value, so it can still be compared when the picture
                 // comes after this call has returned.
                 if (_resourceId == resourceId) {
                     _parts.image->SetSprite(sprite);
                     _parts.image->SetEnabled(true);
                 }
             });
}

void PlanetStatRowView::UpdateParameters(float rate, int32_t count) {
    // The rate passed in covers the whole planet: at 6 and a share of 0.33 this row's part is
    // 1.98.
    _parts.rateLabel->SetText(UIBasics::UiUtils::GetDecimalText(_percent * rate) + "/sec");
    _parts.countLabel->SetText(
        UIBasics::UiUtils::GetCountableValue(count, UIBasics::UiUtils::NO_ICON));
}

}  // namespace Views
