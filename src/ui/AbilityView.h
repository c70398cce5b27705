// One node of the ability tree on the projects page: the ability's icon on a background whose
// colour tells its state (researched, locked, affordable or only available), and the tap that
// opens its window. The page sets the look at each redraw; the window reads `CanBuy`.
#pragma once

#include <cstdint>

#include "engine/Color.h"
#include "engine/Component.h"
#include "ui/SpriteSource.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI
namespace Settings {
struct Ability;
class SettingsService;
}  // namespace Settings

namespace Views {

class AbilityView final : public Engine::Component {
public:
    // The five looks of a node, in the game's palette.
    static constexpr Engine::Color OPENED{0.22f, 0.62f, 0.42f, 1.0f};       // researched
    static constexpr Engine::Color UNAVAILABLE{0.13f, 0.15f, 0.24f, 1.0f};  // locked
    static constexpr Engine::Color AVAILABLE{0.30f, 0.36f, 0.58f, 1.0f};    // not affordable yet
    static constexpr Engine::Color CAN_BUY{0.95f, 0.62f, 0.18f, 1.0f};      // can be researched
    static constexpr Engine::Color CLOSED{0.32f, 0.34f, 0.42f, 0.75f};      // a locked icon's tint

    // What a scene file would set in the editor.
    struct Parts {
        Engine::UI::Image* background = nullptr;
        Engine::UI::Image* icon = nullptr;
        Engine::UI::Text* nameLabel = nullptr;
    };

    // Throws std::invalid_argument when a part is missing.
    AbilityView(std::int32_t id, Parts parts, SpriteSource sprites);

    // Takes the ability's record from the tree; throws std::out_of_range for an id it lacks.
    void Init(const Settings::SettingsService& settingsService);

    void InitAbility(bool isAvailable, bool isOpened, bool canBuy);

    std::int32_t Id() const { return _id; }
    const Settings::Ability& CurrentSettings() const { return *_settings; }
    bool CanBuy() const { return _canBuy; }
    bool IsAvailable() const { return _isAvailable; }  // researchable, not yet researched
    const Engine::Color& Background() const;

private:
    std::int32_t _id;
    Parts _parts;
    SpriteSource _sprites;
    const Settings::Ability* _settings = nullptr;
    bool _canBuy = false;
    bool _isAvailable = false;
};

}  // namespace Views
