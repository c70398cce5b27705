// The recipe window of one bench kind: its unlocked recipes in unlock order and, after them,
// the next recipe to unlock with its price, in a fixed pool of entries laid in two columns.
// It is shown for the bench the player tapped through the interface service; while open it
// follows the unlocks (one subscription, replaced by a second Show), so buying the offered
// recipe redraws it.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Subscription.h"
#include "ui/WindowView.h"

namespace Engine::UI {
class RectTransform;
class ScrollRect;
class Text;
}  // namespace Engine::UI
namespace Services {
class RecipeService;
}

namespace Views {

class RecipeDescriptionView;

class RecipesWindowView final : public WindowView {
public:
    static constexpr float ENTRY_ROW_HEIGHT = 440.0f;  // an entry and the gap below it

    // What a scene file would set in the editor.
    struct Parts {
        Engine::UI::Text* header = nullptr;  // the kind's name
        std::vector<RecipeDescriptionView*> recipeDescriptions;
        Engine::UI::RectTransform* recipesRect = nullptr;  // the entries' content, scrolled
        Engine::UI::ScrollRect* scroll = nullptr;
    };

    // Throws std::invalid_argument when a part is missing.
    explicit RecipesWindowView(Parts parts);

    void Init(Services::RecipeService& recipeService);

    void Show(std::int32_t benchId);  // the kind whose recipes are listed, then shown
    void UpdateValues();
    void UpdateValues(std::int32_t bench, std::int32_t recipe);  // handler of the unlocks

    std::int32_t BenchId() const { return _currentBenchId; }
    const std::vector<RecipeDescriptionView*>& Entries() const { return _parts.recipeDescriptions; }

protected:
    void OnDisable() override;  // however the window closes, it stops following the unlocks

private:
    Parts _parts;
    std::int32_t _currentBenchId = 0;
    Services::RecipeService* _recipeService = nullptr;
    Core::Subscription _recipeUnlocked;
};

}  // namespace Views
