// What the interface service routes to: the data panel with its pages, the four windows, the
// away window and the choose-planet overlay, as the scene's views container exposes them. The
// container component implements it by forwarding to the views it references.
#pragma once

#include "ui/PanelType.h"

namespace Entities {
class Planet;
}

namespace Views {

class AbilityView;

class IMainViews {
public:
    virtual ~IMainViews() = default;

    virtual void SetPlanetValue(Entities::Planet& planet) = 0;  // the planet page's planet
    virtual void OpenPanel(PanelType type) = 0;                 // shows that page alone
    virtual void SetDataPanelVisible(bool isVisible) = 0;       // header and content

    virtual void ShowAbilityWindow(AbilityView& ability) = 0;  // sets the ability, shows
    virtual void ShowRecipesWindow(int benchId) = 0;
    virtual void ShowTaskWindow() = 0;
    virtual void ShowSoundsWindow() = 0;
    virtual void ShowAwayWindow() = 0;  // what the catch-up brought

    virtual void CloseAbilityWindow() = 0;
    virtual void CloseRecipesWindow() = 0;
    virtual void CloseTaskWindow() = 0;
    virtual void CloseSoundsWindow() = 0;
    virtual void CloseAwayWindow() = 0;

    virtual bool InChoosePlanetMode() const = 0;  // the planet boost's overlay is up
    // An open planet tapped while the overlay is up becomes the planet boost's target.
    virtual void ChoosePlanet(int /*planetId*/) {}
};

}  // namespace Views
