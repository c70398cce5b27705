// One bench card of the benches page. A usable bench shows its recipe strip with live counts,
// the cycle's progress, start/stop, remove and the button to the recipe window; without a
// recipe it shows "OFF" and an empty bar. The card of the slot next to be unlocked shows the
// unlock offer over all that (the recipe whose id is the slot's, and its price); cards of
// later slots are hidden, which the page applies.
#pragma once

#include <cstdint>

#include "core/Subscription.h"
#include "engine/Component.h"
#include "ui/SpriteSource.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI
namespace Entities {
class Bench;
}
namespace Services {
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

class BenchView final : public Engine::Component {
public:
    // What a scene file would set in the editor.
    struct Parts {
        RecipeBlockView* recipeBlockView = nullptr;
        Engine::GameObject* noRecipe = nullptr;  // shown while the bench has no recipe
        Engine::UI::Text* progressLabel = nullptr;
        Engine::UI::Image* progressFill = nullptr;       // the bar, filled by the progress
        Engine::GameObject* blockingRecipeGO = nullptr;  // the unlock offer
        Engine::UI::Text* currentRecipeNameLabel = nullptr;
        Engine::UI::Text* stopStartLabel = nullptr;
        Engine::UI::Text* buyRecipeNameLabel = nullptr;
        Engine::UI::Text* priceLabel = nullptr;
        Engine::UI::Image* recipeImage = nullptr;  // the offered recipe's output
        Engine::GameObject* stopStartButton = nullptr;
        Engine::GameObject* removeButton = nullptr;
    };

    // Throws std::invalid_argument when a part is missing.
    BenchView(Parts parts, SpriteSource sprites);

    // Follows the unlocks from now until the card is destroyed.
    void Init(Services::RecipeService& recipeService, Services::UIService& uiService,
              const Settings::SettingsService& settingsService,
              Services::PlayerPocketService& playerPocketService);

    void SetPresenter(Entities::Bench& bench);       // listens to the bench's recipe changes once
    void ClearPresenter();                           // forgets the bench; the card is hidden
    void UpdateView(int32_t bench, int32_t recipe);  // handler of the unlock announcement
    void UpdateRecipe();  // decides the card's look and whether it is shown
    void FillInBuyBlock();
    void UpdateDynamicParameters();  // what changes every frame: visibility and progress
    void UpdateStopStartButton();

    void OnRecipeButtonClicked();
    void OnRecipeBuyClicked();
    void OnStopStartButtonClick();
    void FreeRecipe();

    bool IsHidden() const { return _isHidden; }
    bool IsStarted() const;
    Entities::Bench* Presenter() const { return _presenter; }

protected:
    void OnDisable() override;
    void Update() override;

private:
    Parts _parts;
    SpriteSource _sprites;
    Entities::Bench* _presenter = nullptr;
    int32_t _currentBenchId = 0;
    const Settings::RecipeSettings* _lockedRecipe = nullptr;
    bool _wasUpdated = false;  // the no-recipe look is drawn
    bool _isHidden = true;
    Services::RecipeService* _recipeService = nullptr;
    Services::UIService* _uiService = nullptr;
    const Settings::SettingsService* _settingsService = nullptr;
    Services::PlayerPocketService* _playerPocketService = nullptr;
    Core::Subscription _recipeUnlocked;
    Core::Subscription _benchUpdated;
};

}  // namespace Views
