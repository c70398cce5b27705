// BenchesPanelView: the two tabs and the bench cards.
#include "ui/BenchesPanelView.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "entities/Bench.h"
#include "entities/GlobalSave.h"
#include "services/PlayerSavesService.h"
#include "services/RecipeService.h"
#include "services/TutorialService.h"
#include "services/TutorialSteps.h"
#include "ui/BenchView.h"

namespace Views {

// Lists the benches of the selected tab on a fixed set of cards and sizes the scrolled content to
// fit them. Opening the page or changing the tab rebinds the cards and scrolls to the top, while
// an unlock rebinds them and leaves the scroll position alone. Each card decides for itself
// whether it is hidden; the page applies that and counts the cards left. Init must run before the
// page is enabled, since the save, the grid and the scroll view are found through it.
BenchesPanelView::BenchesPanelView(Parts parts) : _parts(std::move(parts)) {
    if (_parts.rect == nullptr || _parts.workshopTab == nullptr || _parts.recyclingTab == nullptr) {
        throw std::invalid_argument("BenchesPanelView: a part is missing");
    }
    for (const BenchView* view : _parts.views) {
        if (view == nullptr) {
            throw std::invalid_argument("BenchesPanelView: a card is missing");
        }
    }
}

void BenchesPanelView::Init(Services::PlayerSavesService& savesService,
                            Services::RecipeService& recipeService,
                            Services::TutorialService& tutorialService, Core::Log& log) {
    _savesService = &savesService;
    _recipeService = &recipeService;
    _tutorialService = &tutorialService;
    _log = &log;
    // The grid is expected on the content object itself and the scroll view on its direct parent.
    Engine::GameObject& content = _parts.rect->GetGameObject();
    _gridLayout = content.GetComponent<Engine::UI::GridLayoutGroup>();
    Engine::GameObject* viewport = content.Parent();
    _scroll = viewport != nullptr ? viewport->GetComponent<Engine::UI::ScrollRect>() : nullptr;
    if (_gridLayout == nullptr || _scroll == nullptr) {
        throw std::invalid_argument("BenchesPanelView: the cards need a grid in a scroll view");
    }
    _recipeUnlocked = recipeService.OnRecipeUnlocked.Subscribe(
        [this](int32_t bench, int32_t recipe) { UpdateElements(bench, recipe); });
}

void BenchesPanelView::OnEnable() {
    // Each opening starts on the workshop tab, whatever was selected before.
    _currentType = BenchType::Workshop;
    SelectTab();
    UpdateElements(true);
}

void BenchesPanelView::OnTabSelected(BenchTypeView& view) {
    if (view.Type() == _currentType) {
        return;
    }
    // Tested before _currentType is overwritten, because the tutorial step is about leaving the
    // workshop tab.
    if (_currentType == BenchType::Workshop &&
        _tutorialService->TutorialStep() == Services::TutorialSteps::LEAVE_WORKSHOP_TAB) {
        // Only the step that waits for it: an earlier step must not skip the ones between.
        _tutorialService->ClickSecondBench();
    }
    _currentType = view.Type();
    SelectTab();
    // Ends any scrolling still under way, which could otherwise move the new list off its top.
    _scroll->StopMovement();
    UpdateElements(true);
}

// Without forceUpdate the cards are still rebound and resized; the flag decides only whether the
// list returns to its top.
void BenchesPanelView::UpdateElements(bool forceUpdate) {
    const Entities::GlobalSave* save = _savesService->GlobalSave();
    if (save == nullptr) {
        return;
    }
    const auto& benches = _currentType == BenchType::Workshop ? save->Workshops : save->Recyclings;
    // Benches and cards may differ in number: with 5 benches and 8 cards, cards 0 to 4 are bound
    // and 5 to 7 cleared.
    const std::size_t bound = std::min(benches.size(), _parts.views.size());
    int shown = 0;
    for (std::size_t i = 0; i < bound; ++i) {
        BenchView& view = *_parts.views[i];
        // Must come before IsHidden is read, because binding is what recomputes it.
        view.SetPresenter(*benches[i]);
        view.GetGameObject().SetActive(!view.IsHidden());
        if (!view.IsHidden()) {
            ++shown;
        }
    }
    const float height = ContentHeight(shown);
    _parts.rect->SetSizeDelta({CONTENT_WIDTH, height});
    for (std::size_t i = bound; i < _parts.views.size(); ++i) {
        _parts.views[i]->GetGameObject().SetActive(false);
        _parts.views[i]->ClearPresenter();
        _log->Debug("{} false", i);
    }
    if (forceUpdate) {
        // The content hangs from its top: at the top, its anchored height is 0.
        Engine::Vector2 position = _parts.rect->AnchoredPosition();
        position.y = 0.0f;
        _parts.rect->SetAnchoredPosition(position);
    }
    // Done last, once card visibility and content size are final, so the grid is placed now rather
    // than in a later layout pass.
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*_parts.rect);
}

void BenchesPanelView::UpdateElements(int32_t, int32_t) {
    UpdateElements(false);
}

// Cards stand two to a row: 3 shown cards give ceil(1.5) = 2 rows, so a row height of 120 needs
// 240. The result never drops below the height of LEAST_ROWS rows, even with no cards shown.
float BenchesPanelView::ContentHeight(int shown) const {
    const float row =
        std::floor(_gridLayout->CellSize().y + _gridLayout->Spacing().y + ROW_ALLOWANCE);
    const float rows = std::ceil(static_cast<float>(shown) * 0.5f);
    return std::max(row * rows, std::floor(row * LEAST_ROWS));
}

// Both marks are set from the same value, so at most one tab is marked.
void BenchesPanelView::SelectTab() {
    _parts.workshopTab->UpdatedSelected(_currentType == BenchType::Workshop);
    _parts.recyclingTab->UpdatedSelected(_currentType == BenchType::Recycling);
}

}  // namespace Views
