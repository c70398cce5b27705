// The one way other parts of the game open and close the data panel's pages and the windows.
// It reaches the views through the container that registers when the scene wakes; until one
// has registered there is nothing to show and every call does nothing but its announcement.
#pragma once

#include "core/Event.h"
#include "services/IWindowCloser.h"
#include "ui/IMainViews.h"
#include "ui/PanelType.h"

namespace Services {

class UIService final : public IWindowCloser {
public:
    UIService() = default;
    UIService(const UIService&) = delete;
    UIService& operator=(const UIService&) = delete;

    void Register(Views::IMainViews& container) { _viewsContainer = &container; }
    void Unregister(const Views::IMainViews& container);  // the container is going away
    Views::IMainViews* Views() const { return _viewsContainer; }

    void ShowPlanetPanel(Entities::Planet& planet);  // the planet page, showing `planet`
    void OnPanelButtonClicked(Views::PanelType panelType);
    void ShowAbilityWindow(Views::AbilityView& ability);
    void ShowTaskWindow();
    void ShowRecipesWindow(int benchId);
    void ShowSoundsWindow();
    void ShowAwayWindow();  // the summary of a catch-up, a window like the others
    // Closes the ability, recipes, task and sounds windows, in that order, then the away
    // window (not the choose-planet overlay), then announces false.
    void CloseWindow() override;
    void CloseMainPanel();

    bool InChoosePlanetMode() const;

    // True after a window was shown, false after the windows were closed.
    Core::Event<bool> OnWindowVisibilityUpdated;

private:
    Views::IMainViews* _viewsContainer = nullptr;
};

}  // namespace Services
