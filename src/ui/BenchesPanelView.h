// The benches page: a tab for the workshop and one for the recycling benches, and a fixed
// pool of bench cards in a two-column grid inside a scroll view, one card per bench of the
// kind on show. Opening the page shows the workshop; leaving the workshop tab while the
// tutorial waits for it ends the tutorial's bench steps.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Subscription.h"
#include "engine/Component.h"
#include "ui/BenchTypeView.h"

namespace Core {
class Log;
}
namespace Engine::UI {
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
}  // namespace Engine::UI
namespace Services {
class PlayerSavesService;
class RecipeService;
class TutorialService;
}  // namespace Services

namespace Views {

class BenchView;

class BenchesPanelView final : public Engine::Component {
public:
    static constexpr float CONTENT_WIDTH = 1080.0f;
    // Room below each row of cards beyond the grid's spacing; and the least height, a row
    // and a half, so a single row does not sit on the view's floor.
    static constexpr float ROW_ALLOWANCE = 7.0f;
    static constexpr float LEAST_ROWS = 1.5f;

    // What a scene file would set in the editor.
    struct Parts {
        std::vector<BenchView*> views;              // the card pool, in grid order
        Engine::UI::RectTransform* rect = nullptr;  // the grid's content, scrolled
        BenchTypeView* workshopTab = nullptr;
        BenchTypeView* recyclingTab = nullptr;
    };

    // Throws std::invalid_argument when a part is missing.
    explicit BenchesPanelView(Parts parts);

    // Finds the grid and the scroll view and follows the unlocks until destroyed.
    void Init(Services::PlayerSavesService& savesService, Services::RecipeService& recipeService,
              Services::TutorialService& tutorialService, Core::Log& log);

    void OnTabSelected(BenchTypeView& view);
    // Binds the cards to the benches of the kind on show and sizes the content; with
    // `forceUpdate` the view goes back to its top.
    void UpdateElements(bool forceUpdate);
    void UpdateElements(int32_t bench, int32_t recipe);  // handler of the unlock announcement

    BenchType CurrentType() const { return _currentType; }
    const std::vector<BenchView*>& Views() const { return _parts.views; }
    // The content's height for `shown` cards.
    float ContentHeight(int shown) const;

protected:
    void OnEnable() override;

private:
    void SelectTab();

    Parts _parts;
    Engine::UI::GridLayoutGroup* _gridLayout = nullptr;
    Engine::UI::ScrollRect* _scroll = nullptr;
    BenchType _currentType = BenchType::Workshop;
    Services::PlayerSavesService* _savesService = nullptr;
    Services::RecipeService* _recipeService = nullptr;
    Services::TutorialService* _tutorialService = nullptr;
    Core::Log* _log = nullptr;
    Core::Subscription _recipeUnlocked;
};

}  // namespace Views
