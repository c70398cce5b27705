// RecipeItemView: one slot of a recipe strip.
#include "ui/RecipeItemView.h"

#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "settings/SettingsService.h"
#include "ui/UiUtils.h"

namespace Views {

// Draws one slot of a recipe strip: background, picture and count. SetItem picks the background
// and requests the picture, UpdateCount later replaces the text with live numbers, and
// UpdateVisibility fades the slot in or out without touching its content. Init must come before
// SetItem, which looks resources up in the settings.
RecipeItemView::RecipeItemView(Parts parts, SpriteSource sprites)
    : _parts(parts), _sprites(std::move(sprites)) {
    if (_parts.demandItemBG == nullptr || _parts.resultItemBG == nullptr ||
        _parts.image == nullptr || _parts.countLabel == nullptr || _parts.canvasGroup == nullptr ||
        !_sprites) {
        throw std::invalid_argument("RecipeItemView: a part is missing");
    }
}

void RecipeItemView::Init(const Settings::SettingsService& settingsService) {
    _settingsService = &settingsService;
}

void RecipeItemView::SetItem(bool isDemand, int32_t count, const std::string& resourceId) {
    _parts.demandItemBG->SetActive(isDemand);
    _parts.resultItemBG->SetActive(!isDemand);
    // The output's label is left blank here and gets text only from UpdateCount.
    _parts.countLabel->SetText(
        isDemand ? UIBasics::UiUtils::GetCountableValue(count, UIBasics::UiUtils::NO_ICON) : "");
    if (resourceId == _resourceId) {
        return;  // the picture is there already (or on its way)
    }
    // Stored before the sprite is requested, because the callback compares against it to tell
    // whether its picture is still wanted.
    _resourceId = resourceId;
    const Settings::Resource* resource = _settingsService->FindResource(resourceId);
    // Hidden until its picture comes; a late picture for a resource the slot has left is
    // dropped.
    _parts.image->SetEnabled(false);
    if (resource == nullptr) {
        return;
    }
    // The id is captured by value, as the caller's string may be gone when the sprite arrives. If
    // the slot has moved on from one resource to another, only the later one's picture passes the
    // test.
    _sprites(resource->Sprite, [this, resourceId](const Engine::Sprite& sprite) {
        if (_resourceId == resourceId) {
            _parts.image->SetSprite(sprite);
            _parts.image->SetEnabled(true);
        }
    });
}

void RecipeItemView::UpdateVisibility(bool isVisible) {
    _parts.canvasGroup->SetAlpha(isVisible ? 1.0f : 0.0f);
}

// Holding 5 of 20 needed reads "5/20" for an input. For the output only the held count is written
// and needCount is ignored.
void RecipeItemView::UpdateCount(bool isDemand, int32_t inPlayerPocketCount, int32_t needCount) {
    std::string text =
        UIBasics::UiUtils::GetCountableValue(inPlayerPocketCount, UIBasics::UiUtils::NO_ICON);
    if (isDemand) {
        text += "/";
        text += UIBasics::UiUtils::GetCountableValue(needCount, UIBasics::UiUtils::NO_ICON);
    }
    _parts.countLabel->SetText(text);
}

}  // namespace Views
