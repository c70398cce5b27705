// One resource row of the planet page: what the planet mines, its share of the mining, the rate
// that share gives now and how much of it waits on the planet for the ship.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "ui/SpriteSource.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI
namespace Settings {
class SettingsService;
}

namespace Views {

class PlanetStatRowView final : public Engine::Component {
public:
    // What a scene file would set in the editor.
    struct Parts {
        Engine::UI::Image* image = nullptr;
        Engine::UI::Text* resourceLabel = nullptr;
        Engine::UI::Text* percentLabel = nullptr;
        Engine::UI::Text* rateLabel = nullptr;
        Engine::UI::Text* countLabel = nullptr;
    };

    // Throws std::invalid_argument when a part is missing.
    PlanetStatRowView(Parts parts, SpriteSource sprites);

    void Init(const Settings::SettingsService& settingsService);

    // The resource the row shows and its whole share: icon, name and "{0}%".
    void SetConstantFields(const std::string& resourceId, int32_t percent);
    // The row's share of the planet's `rate` as "{0}/sec", and the count waiting.
    void UpdateParameters(float rate, int32_t count);

    const std::optional<std::string>& ResourceId() const { return _resourceId; }

private:
    Parts _parts;
    SpriteSource _sprites;
    const Settings::SettingsService* _settingsService = nullptr;
    std::optional<std::string> _resourceId;
    float _percent = 0.0f;  // the share as a fraction
};

}  // namespace Views
