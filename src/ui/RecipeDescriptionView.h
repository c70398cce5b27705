// One entry of the recipe window. An unlocked recipe shows its output, how long a cycle lasts
// on a bench of the window's kind (whole seconds, rounded up) and its strip; a tap puts it on
// the bench that opened the window and closes the window. The locked one shows its output's
// picture and its "Soft" price; a tap buys it, and the window stays open.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "ui/SpriteSource.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI
namespace Services {
class AbilityService;
class BoostService;
class PlayerPocketService;
class RecipeService;
class UIService;
}  // namespace Services
namespace Settings {
class SettingsService;
struct RecipeSettings;
}  // namespace Settings

namespace Views {

class RecipeBlockView;

class RecipeDescriptionView final : public Engine::Component {
public:
    // What a scene file would set in the editor.
    struct Parts {
        Engine::GameObject* unlocked = nullptr;  // the two looks
        Engine::GameObject* locked = nullptr;
        Engine::UI::Text* unlockedHeader = nullptr;
        Engine::UI::Text* unlockedTime = nullptr;
        RecipeBlockView* unlockedBlock = nullptr;
        Engine::UI::Text* lockedHeader = nullptr;
        Engine::UI::Text* lockedPrice = nullptr;
        Engine::UI::Image* lockedResourceImage = nullptr;
    };

    // Throws std::invalid_argument when a part is missing.
    RecipeDescriptionView(Parts parts, SpriteSource sprites);

    // The boost service shortens the durations shown while the crafting boost runs, as it
    // shortens the bench's cycle.
    void Init(Services::RecipeService& recipeService,
              const Settings::SettingsService& settingsService, Services::UIService& uiService,
              const Services::AbilityService& abilityService,
              const Services::BoostService& boostService,
              Services::PlayerPocketService& playerPocketService);

    void SetRecipe(int32_t id, int32_t benchId, bool isLocked);
    void UpdatePanel();
    void SetupLocked();
    void SetupUnlocked();
    void OnButtonClicked();

    bool IsLocked() const { return _isLocked; }
    int32_t RecipeId() const { return _currentRecipeId; }

protected:
    void Update() override;  // the price's colour while locked

private:
    Parts _parts;
    SpriteSource _sprites;
    int32_t _currentBenchId = 0;
    int32_t _currentRecipeId = -1;
    bool _isLocked = false;
    const Settings::RecipeSettings* _currentRecipeSettings = nullptr;
    Services::RecipeService* _recipeService = nullptr;
    const Settings::SettingsService* _settingsService = nullptr;
    Services::UIService* _uiService = nullptr;
    const Services::AbilityService* _abilityService = nullptr;
    const Services::BoostService* _boostService = nullptr;
    Services::PlayerPocketService* _playerPocketService = nullptr;
};

}  // namespace Views
