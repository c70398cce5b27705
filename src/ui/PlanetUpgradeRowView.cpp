// PlanetUpgradeRowView: what one upgrade of the planet shown costs and gives.
#include "ui/PlanetUpgradeRowView.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/ui/Text.h"
#include "settings/StaticNames.h"
#include "ui/InterfaceColors.h"
#include "ui/PlanetUpgradePresenter.h"
#include "ui/UiUtils.h"

namespace Views {

using UIBasics::UiUtils;

// Formats the numbers its presenter hands over into the labels of one upgrade row, and passes
// button taps back to that presenter. The three value setters differ in unit and rounding but all
// end in SetDelta for the gain. The constructor refuses a missing label, which is why the setters
// use the labels unchecked. SetPresenter must run before a tap has any effect.
PlanetUpgradeRowView::PlanetUpgradeRowView(Parts parts) : _parts(parts) {
    if (_parts.nameLabel == nullptr || _parts.levelLabel == nullptr ||
        _parts.valueLabel == nullptr || _parts.priceLabel == nullptr ||
        _parts.addValue == nullptr) {
        throw std::invalid_argument("PlanetUpgradeRowView: a part is missing");
    }
}

// The parameter's name is written only here, because a presenter keeps one type for its whole
// life. The presenter is not owned and has to stay alive while taps can arrive.
void PlanetUpgradeRowView::SetPresenter(PlanetUpgradePresenter& presenter) {
    _presenter = &presenter;
    _parts.nameLabel->SetText(
        Settings::StaticNames::PlanetParameters().at(presenter.CurrentType()));
}

void PlanetUpgradeRowView::UpdateParameters(int32_t level, int32_t price) {
    _parts.levelLabel->SetText("Lv. " + std::to_string(level));
    _parts.priceLabel->SetText(UiUtils::GetCountableValue(price, UiUtils::SOFT_ICON));
}

void PlanetUpgradeRowView::SetRate(float value, float delta) {
    _parts.valueLabel->SetText(UiUtils::GetDecimalText(value) + "/sec");
    SetDelta(delta, false);
}

void PlanetUpgradeRowView::SetSpeed(float value, float delta) {
    _parts.valueLabel->SetText(UiUtils::GetDecimalText(value) + " mkph");
    SetDelta(delta, false);
}

void PlanetUpgradeRowView::SetCapacity(int32_t value, int32_t delta) {
    _parts.valueLabel->SetText(std::to_string(value));
    // The gain is already whole, so the floor in SetDelta leaves it as it is; the flag only
    // selects the format without decimals.
    SetDelta(static_cast<float>(delta), true);
}

// The plus sign is written whatever the value, so callers pass the gain of a higher level over a
// lower one.
void PlanetUpgradeRowView::SetDelta(float value, bool isInteger) {
    // Appended rather than "+" + text: GCC 12 at -O3 takes the concatenation for an
    // overlapping copy (-Wrestrict) and the release build stops.
    std::string text = "+";
    text += isInteger ? UiUtils::GetCountableValue(static_cast<int32_t>(std::floor(value)),
                                                   UiUtils::NO_ICON)
                      : UiUtils::GetDecimalText(value);
    _parts.addValue->SetText(text);
}

void PlanetUpgradeRowView::SetAffordable(bool isAffordable) {
    // Leaves the text alone, so it can run far more often than UpdateParameters, which sets the
    // price itself.
    _parts.priceLabel->SetColor(isAffordable ? InterfaceColors::PRICE
                                             : InterfaceColors::UNAFFORDABLE_PRICE);
}

void PlanetUpgradeRowView::OnButtonClick() {
    if (_presenter != nullptr) {
        _presenter->OnButtonClickedHandler();
    }
}

}  // namespace Views
