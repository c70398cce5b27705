// MainViewsContainer: the interface service's calls to the views.
#include "ui/MainViewsContainer.h"

#include <algorithm>

#include "services/UIService.h"
#include "ui/AbilityWindowView.h"
#include "ui/AwayWindowView.h"
#include "ui/ChoosePlanetBoost.h"
#include "ui/DataPanelView.h"
#include "ui/PlanetPanelView.h"
#include "ui/RecipesWindowView.h"
#include "ui/SoundsWindowView.h"
#include "ui/TaskWindowView.h"

namespace Views {

// Passes the interface service's calls on to the views they concern, and handles the back key by
// closing one layer per press. Init has to come before Awake, because Awake hands the container to
// the service only if it already has one; OnDestroy takes it back. The views are used without null
// checks, so each must be set in the Parts by the time a call reaches it.
MainViewsContainer::MainViewsContainer(const Parts& parts) : _parts(parts) {}

void MainViewsContainer::Init(Services::UIService& uiService) {
    _uiService = &uiService;
}

void MainViewsContainer::Awake() {
    if (_uiService != nullptr) {
        _uiService->Register(*this);
    }
    _parts.recipesWindow->Close();
    _parts.taskWindow->Close();
}

void MainViewsContainer::OnDestroy() {
    if (_uiService != nullptr) {
        _uiService->Unregister(*this);
    }
}

void MainViewsContainer::SetPlanetValue(Entities::Planet& planet) {
    _parts.planetPanel->SetPlanetValue(planet);
}

void MainViewsContainer::OpenPanel(PanelType type) {
    _parts.dataPanel->OpenPanel(type);
}

void MainViewsContainer::SetDataPanelVisible(bool isVisible) {
    _parts.dataPanel->UpdateVisibility(isVisible);
}

void MainViewsContainer::ShowAbilityWindow(AbilityView& ability) {
    // The ability goes in before the window opens, so that it does not open on the one shown
    // before.
    _parts.abilityWindow->SetAbility(ability);
    _parts.abilityWindow->Show();
}

void MainViewsContainer::ShowRecipesWindow(int benchId) {
    _parts.recipesWindow->Show(benchId);
}

void MainViewsContainer::ShowTaskWindow() {
    _parts.taskWindow->Show();
}

void MainViewsContainer::ShowSoundsWindow() {
    _parts.soundsWindow->Show();
}

void MainViewsContainer::ShowAwayWindow() {
    _parts.awayWindow->Show();
}

void MainViewsContainer::CloseAbilityWindow() {
    _parts.abilityWindow->Close();
}

void MainViewsContainer::CloseRecipesWindow() {
    _parts.recipesWindow->Close();
}

void MainViewsContainer::CloseTaskWindow() {
    _parts.taskWindow->Close();
}

void MainViewsContainer::CloseSoundsWindow() {
    _parts.soundsWindow->Close();
}

void MainViewsContainer::CloseAwayWindow() {
    _parts.awayWindow->Close();
}

std::array<WindowView*, 5> MainViewsContainer::Windows() const {
    // Back walks this array from the end, so the order decides which open window closes first:
    // away, then sounds, tasks, recipes and ability.
    return {_parts.abilityWindow, _parts.recipesWindow, _parts.taskWindow, _parts.soundsWindow,
            _parts.awayWindow};
}

bool MainViewsContainer::Back() {
    const std::array<WindowView*, 5> windows = Windows();
    for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
        if ((*window)->IsOpen()) {
            (*window)->Close();
            // Asked after the close, so that the window just closed no longer counts. With recipes
            // and sounds open, the first press closes sounds and announces nothing, as recipes is
            // still open; the second closes recipes and calls CloseWindow.
            const bool anyOpen = std::any_of(windows.begin(), windows.end(),
                                             [](const WindowView* w) { return w->IsOpen(); });
            if (!anyOpen && _uiService != nullptr) {
                _uiService->CloseWindow();  // closes nothing more; announces it
            }
            return true;
        }
    }
    // Reached only when no window was open, so a press that closes a window leaves this mode as it
    // was.
    if (InChoosePlanetMode()) {
        _parts.choosePlanet->OnCloseClicked();
        return true;
    }
    if (_parts.dataPanel->IsVisible()) {
        _parts.dataPanel->UpdateVisibility(false);
        return true;
    }
    return false;
}

bool MainViewsContainer::InChoosePlanetMode() const {
    return _parts.choosePlanet->InChoosePlanetMode();
}

void MainViewsContainer::ChoosePlanet(int planetId) {
    _parts.choosePlanet->ChoosePlanet(planetId);
}

}  // namespace Views
