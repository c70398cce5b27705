// One row slot of the resources page: a resource's icon, name, whole count and sell price, in
// a normal and a selected look. The page keeps a fixed pool of them and sets a slot up again
// only when it comes to show another resource.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "ui/SpriteSource.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI
namespace Settings {
class SettingsService;
}

namespace Views {

class ResourceRowView final : public Engine::Component {
public:
    // What a scene file would set in the editor.
    struct Parts {
        Engine::UI::Image* icon = nullptr;
        Engine::GameObject* simple = nullptr;    // the normal look
        Engine::GameObject* selected = nullptr;  // the selected look
        Engine::UI::Text* nameLabel = nullptr;
        Engine::UI::Text* countLabel = nullptr;
        Engine::UI::Text* priceLabel = nullptr;
    };

    // Throws std::invalid_argument when a part is missing.
    ResourceRowView(Parts parts, SpriteSource sprites);

    void Init(const Settings::SettingsService& settingsService);

    // Shows resource `id`: its name, icon and price with the "Soft" icon, in the normal look.
    void SetConstantParameters(const std::string& id);
    void SetCount(int32_t count);  // shortened, without icon
    void UpdatedSelected(bool isSelected);

    const std::string& Id() const { return _id; }  // empty until set up

private:
    Parts _parts;
    SpriteSource _sprites;
    const Settings::SettingsService* _settingsService = nullptr;
    std::string _id;
};

}  // namespace Views
