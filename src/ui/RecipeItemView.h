// One slot of a recipe strip: an input (its own background, the resource's picture and the
// count needed, or held and needed) or the output (another background, the picture, and the
// count held). A slot the recipe does not use turns transparent and keeps its place.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "ui/SpriteSource.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine::UI
namespace Settings {
class SettingsService;
}

namespace Views {

class RecipeItemView final : public Engine::Component {
public:
    // What a scene file would set in the editor.
    struct Parts {
        Engine::GameObject* demandItemBG = nullptr;  // the input look
        Engine::GameObject* resultItemBG = nullptr;  // the output look
        Engine::UI::Image* image = nullptr;
        Engine::UI::Text* countLabel = nullptr;
        Engine::UI::CanvasGroup* canvasGroup = nullptr;
    };

    // Throws std::invalid_argument when a part is missing.
    RecipeItemView(Parts parts, SpriteSource sprites);

    void Init(const Settings::SettingsService& settingsService);

    // An input needing `count` of `resourceId`, or the output (no count written).
    void SetItem(bool isDemand, int32_t count, const std::string& resourceId);
    void UpdateVisibility(bool isVisible);  // by transparency
    // "held/needed" for an input, the held count for the output; shortened, no icon.
    void UpdateCount(bool isDemand, int32_t inPlayerPocketCount, int32_t needCount);

    const std::string& ResourceId() const { return _resourceId; }

private:
    Parts _parts;
    SpriteSource _sprites;
    const Settings::SettingsService* _settingsService = nullptr;
    std::string _resourceId;
};

}  // namespace Views
