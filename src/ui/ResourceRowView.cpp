// ResourceRowView: a row slot of the resources page.
#include "ui/ResourceRowView.h"

#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "settings/SettingsService.h"
#include "ui/UiUtils.h"

namespace Views {

ResourceRowView::ResourceRowView(Parts parts, SpriteSource sprites)
    : _parts(parts), _sprites(std::move(sprites)) {
    if (_parts.icon == nullptr || _parts.simple == nullptr || _parts.selected == nullptr ||
        _parts.nameLabel == nullptr || _parts.countLabel == nullptr ||
        _parts.priceLabel == nullptr || !_sprites) {
        throw std::invalid_argument("ResourceRowView: a part is missing");
    }
}

void ResourceRowView::Init(const Settings::SettingsService& settingsService) {
    _settingsService = &settingsService;
}

void ResourceRowView::SetConstantParameters(const std::string& id) {
    _id = id;
    const Settings::Resource& resource = _settingsService->GetResource(id);
    _parts.nameLabel->SetText(id);
    _parts.priceLabel->SetText(
        UIBasics::UiUtils::GetCountableValue(resource.Price, UIBasics::UiUtils::SOFT_ICON));
    // Hidden until its picture comes (a bare image would draw a plain square). The picture
    // may arrive after the slot has moved on to another resource: keep only the last asked.
    _parts.icon->SetEnabled(false);
    _sprites(resource.Sprite, [this, id](const Engine::Sprite& sprite) {
        if (_id == id) {
            _parts.icon->SetSprite(sprite);
            _parts.icon->SetEnabled(true);
        }
    });
    UpdatedSelected(false);
}

void ResourceRowView::SetCount(int32_t count) {
    _parts.countLabel->SetText(
        UIBasics::UiUtils::GetCountableValue(count, UIBasics::UiUtils::NO_ICON));
}

void ResourceRowView::UpdatedSelected(bool isSelected) {
    _parts.simple->SetActive(!isSelected);
    _parts.selected->SetActive(isSelected);
}

}  // namespace Views
