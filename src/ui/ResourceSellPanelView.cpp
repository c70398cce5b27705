// ResourceSellPanelView: the share to sell and what it fetches.
#include "ui/ResourceSellPanelView.h"

#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/UiUtils.h"

namespace Views {

// Switches between the hint and the selling content, and keeps the slider's share in _multiplier.
// The share goes out through Multiplier to the page, which works out the units and hands them back
// to UpdateResourceValue for display.
ResourceSellPanelView::ResourceSellPanelView(Parts parts) : _parts(parts) {
    if (_parts.noResourceSelected == nullptr || _parts.resourceContent == nullptr ||
        _parts.slider == nullptr || _parts.count == nullptr || _parts.price == nullptr) {
        throw std::invalid_argument("ResourceSellPanelView: a part is missing");
    }
}

int64_t ResourceSellPanelView::Proceeds(int32_t count, int32_t price) {
    // Both factors are widened before multiplying: 3,000,000 units at 1,000 make 3,000,000,000,
    // more than 32 signed bits hold.
    return static_cast<int64_t>(count) * static_cast<int64_t>(price);
}

void ResourceSellPanelView::Awake() {
    _parts.slider->OnValueChanged.AddListener([this](float) { OnContentChanged(); });
}

void ResourceSellPanelView::UpdatePanel(bool isResourceSelected) {
    _parts.noResourceSelected->SetActive(!isResourceSelected);
    _parts.resourceContent->SetActive(isResourceSelected);
    if (isResourceSelected) {
        // Set without notifying, so restoring the kept share does not run OnContentChanged as if
        // the player had moved the slider.
        _parts.slider->SetValueWithoutNotify(_multiplier);
    }
}

void ResourceSellPanelView::UpdateResourceValue(int32_t count, int32_t price) {
    _parts.count->SetText(UIBasics::UiUtils::GetCountableValue(count, UIBasics::UiUtils::NO_ICON));
    _parts.price->SetText(
        UIBasics::UiUtils::GetCountableValue(Proceeds(count, price), UIBasics::UiUtils::SOFT_ICON));
}

void ResourceSellPanelView::OnContentChanged() {
    _multiplier = _parts.slider->Value();
}

}  // namespace Views
