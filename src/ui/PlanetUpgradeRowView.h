// One upgrade row of the planet page, passive: its presenter tells it the level the next
// upgrade buys, the value there, the gain and the price; a tap on its button goes back to the
// presenter. The price wears the unaffordable colour while the player cannot pay it.
#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace Engine::UI {
class Text;
}

namespace Views {

class PlanetUpgradePresenter;

class PlanetUpgradeRowView final : public Engine::Component {
public:
    // What a scene file would set in the editor.
    struct Parts {
        Engine::UI::Text* nameLabel = nullptr;
        Engine::UI::Text* levelLabel = nullptr;
        Engine::UI::Text* valueLabel = nullptr;
        Engine::UI::Text* priceLabel = nullptr;
        Engine::UI::Text* addValue = nullptr;  // the gain
    };

    // Throws std::invalid_argument when a part is missing.
    explicit PlanetUpgradeRowView(Parts parts);

    // Binds the row to its presenter and writes the parameter's name.
    void SetPresenter(PlanetUpgradePresenter& presenter);
    void UpdateParameters(int32_t level, int32_t price);  // "Lv. {0}" and the price in "Soft"
    void SetRate(float value, float delta);               // "{0}/sec"
    void SetSpeed(float value, float delta);              // "{0} mkph"
    void SetCapacity(int32_t value, int32_t delta);       // a whole number
    void SetDelta(float value, bool isInteger);           // "+" and the gain
    void SetAffordable(bool isAffordable);                // the price's colour only
    void OnButtonClick();

private:
    Parts _parts;
    PlanetUpgradePresenter* _presenter = nullptr;
};

}  // namespace Views
