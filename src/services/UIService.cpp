// UIService: panel and window routing with the window-visibility announcement.
#include "services/UIService.h"

namespace Services {

// Passes requests for panel pages and windows to the registered container, and after a window
// request announces whether one is now shown. Panel requests announce nothing. The container is
// held by plain pointer, so it must unregister before it is destroyed; a container that is no
// longer the held one clears nothing, which lets a new one register before the old one leaves.
void UIService::Unregister(const Views::IMainViews& container) {
    if (_viewsContainer == &container) {
        _viewsContainer = nullptr;
    }
}

void UIService::ShowPlanetPanel(Entities::Planet& planet) {
    if (_viewsContainer != nullptr) {
        // The planet is set first, so the page already has it when it opens.
        _viewsContainer->SetPlanetValue(planet);
        _viewsContainer->OpenPanel(Views::PanelType::Planets);
    }
}

void UIService::OnPanelButtonClicked(Views::PanelType panelType) {
    if (_viewsContainer != nullptr) {
        _viewsContainer->OpenPanel(panelType);
    }
}

void UIService::ShowAbilityWindow(Views::AbilityView& ability) {
    if (_viewsContainer != nullptr) {
        _viewsContainer->ShowAbilityWindow(ability);
    }
    OnWindowVisibilityUpdated.Raise(true);
}

void UIService::ShowTaskWindow() {
    if (_viewsContainer != nullptr) {
        _viewsContainer->ShowTaskWindow();
    }
    OnWindowVisibilityUpdated.Raise(true);
}

void UIService::ShowRecipesWindow(int benchId) {
    if (_viewsContainer != nullptr) {
        _viewsContainer->ShowRecipesWindow(benchId);
    }
    OnWindowVisibilityUpdated.Raise(true);
}

void UIService::ShowSoundsWindow() {
    if (_viewsContainer != nullptr) {
        _viewsContainer->ShowSoundsWindow();
    }
    OnWindowVisibilityUpdated.Raise(true);
}

void UIService::ShowAwayWindow() {
    if (_viewsContainer != nullptr) {
        _viewsContainer->ShowAwayWindow();
    }
    OnWindowVisibilityUpdated.Raise(true);
}

void UIService::CloseWindow() {
    if (_viewsContainer != nullptr) {
        // Closes without asking which window is open, so false is announced even when none was.
        _viewsContainer->CloseAbilityWindow();
        _viewsContainer->CloseRecipesWindow();
        _viewsContainer->CloseTaskWindow();
        _viewsContainer->CloseSoundsWindow();
        _viewsContainer->CloseAwayWindow();
    }
    OnWindowVisibilityUpdated.Raise(false);
}

void UIService::CloseMainPanel() {
    if (_viewsContainer != nullptr) {
        _viewsContainer->SetDataPanelVisible(false);
    }
}

bool UIService::InChoosePlanetMode() const {
    // False without a container, so a caller that got true may use Views() without a null check,
    // as ViewPlanetService does.
    return _viewsContainer != nullptr && _viewsContainer->InChoosePlanetMode();
}

}  // namespace Services
