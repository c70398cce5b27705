// A recipe strip: up to three inputs, each with its arrow, and the output last. With live
// counts it shows every frame what the player holds of each input against what a cycle
// needs, and how much of the output the player holds.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/Component.h"

namespace Engine {
class GameObject;
}
namespace Services {
class PlayerPocketService;
}
namespace Settings {
class SettingsService;
struct RecipeSettings;
}  // namespace Settings

namespace Views {

class RecipeItemView;

class RecipeBlockView final : public Engine::Component {
public:
    static constexpr std::size_t INPUT_SLOTS = 3;

    // What a scene file would set in the editor.
    struct Parts {
        std::array<RecipeItemView*, INPUT_SLOTS + 1> recipeViews{};  // the inputs, the output
        std::array<Engine::GameObject*, INPUT_SLOTS> arrows{};       // one per input
    };

    // Throws std::invalid_argument when a part is missing.
    explicit RecipeBlockView(Parts parts);

    void Init(const Settings::SettingsService& settingsService,
              Services::PlayerPocketService& playerPocketService);

    // Shows recipe `recipeIndex` of kind `benchIndex` (-1: nothing drawn, live counts stop);
    // with `needUpdate` the counts follow the wallet every frame.
    void SetRecipe(int32_t benchIndex, int32_t recipeIndex, bool needUpdate);

    const Settings::RecipeSettings* Recipe() const { return _recipe; }

protected:
    void Update() override;

private:
    int32_t Held(const std::string& id) const;  // the whole units the player holds

    Parts _parts;
    bool _needUpdate = false;
    const Settings::RecipeSettings* _recipe = nullptr;
    const Settings::SettingsService* _settingsService = nullptr;
    Services::PlayerPocketService* _playerPocketService = nullptr;
};

}  // namespace Views
