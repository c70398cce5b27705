// The selling strip of the resources page: with no row selected a hint, otherwise the share of
// the holding to sell (a slider), how many units that is and what they fetch, and the sell
// button. The share is kept while the game runs, so it is the same at every opening.
#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Slider;
class Text;
}  // namespace Engine::UI

namespace Views {

class ResourceSellPanelView final : public Engine::Component {
public:
    // What a scene file would set in the editor.
    struct Parts {
        Engine::GameObject* noResourceSelected = nullptr;
        Engine::GameObject* resourceContent = nullptr;  // holds the slider and the sell button
        Engine::UI::Slider* slider = nullptr;
        Engine::UI::Text* count = nullptr;
        Engine::UI::Text* price = nullptr;
    };

    // Throws std::invalid_argument when a part is missing.
    explicit ResourceSellPanelView(Parts parts);

    // What `count` units at `price` each fetch, in 64 bits: a large sale never wraps.
    static int64_t Proceeds(int32_t count, int32_t price);

    // Shows the content (the slider back at the kept share) or the hint.
    void UpdatePanel(bool isResourceSelected);
    // The units to sell, without icon, and their proceeds with the "Soft" icon.
    void UpdateResourceValue(int32_t count, int32_t price);
    void OnContentChanged();  // the slider moved: its value becomes the share

    float Multiplier() const { return _multiplier; }

protected:
    void Awake() override;

private:
    Parts _parts;
    float _multiplier = 1.0f;
};

}  // namespace Views
