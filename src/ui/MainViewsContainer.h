// The scene's views container: it holds the data panel, the planet page, the four windows of
// the Parts, the away window and the choose-a-planet overlay, hands itself to the interface
// service when it wakes and forwards that service's calls to them.
#pragma once

#include <array>

#include "engine/Component.h"
#include "ui/IMainViews.h"

namespace Services {
class UIService;
}

namespace Views {

class AbilityWindowView;
class AwayWindowView;
class ChoosePlanetBoost;
class DataPanelView;
class PlanetPanelView;
class RecipesWindowView;
class SoundsWindowView;
class TaskWindowView;
class WindowView;

class MainViewsContainer final : public Engine::Component, public IMainViews {
public:
    // Set by the scene, as an editor would; every view must outlive the container's use.
    struct Parts {
        DataPanelView* dataPanel = nullptr;
        PlanetPanelView* planetPanel = nullptr;
        AbilityWindowView* abilityWindow = nullptr;
        RecipesWindowView* recipesWindow = nullptr;
        ChoosePlanetBoost* choosePlanet = nullptr;
        TaskWindowView* taskWindow = nullptr;
        SoundsWindowView* soundsWindow = nullptr;
        AwayWindowView* awayWindow = nullptr;
    };

    explicit MainViewsContainer(const Parts& parts);

    void Init(Services::UIService& uiService);

    DataPanelView& DataPanel() const { return *_parts.dataPanel; }
    PlanetPanelView& PlanetPanel() const { return *_parts.planetPanel; }
    AbilityWindowView& AbilityWindow() const { return *_parts.abilityWindow; }
    RecipesWindowView& RecipesWindow() const { return *_parts.recipesWindow; }
    ChoosePlanetBoost& ChoosePlanetOverlay() const { return *_parts.choosePlanet; }
    TaskWindowView& TaskWindow() const { return *_parts.taskWindow; }
    SoundsWindowView& SoundsWindow() const { return *_parts.soundsWindow; }
    AwayWindowView& AwayWindow() const { return *_parts.awayWindow; }

    void SetPlanetValue(Entities::Planet& planet) override;
    void OpenPanel(PanelType type) override;
    void SetDataPanelVisible(bool isVisible) override;
    void ShowAbilityWindow(AbilityView& ability) override;
    void ShowRecipesWindow(int benchId) override;
    void ShowTaskWindow() override;
    void ShowSoundsWindow() override;
    void ShowAwayWindow() override;
    void CloseAbilityWindow() override;
    void CloseRecipesWindow() override;
    void CloseTaskWindow() override;
    void CloseSoundsWindow() override;
    void CloseAwayWindow() override;
    bool InChoosePlanetMode() const override;
    void ChoosePlanet(int planetId) override;

    // The back key: closes the window on top (announcing the windows closed once none is
    // left open), else leaves choose-a-planet mode, else hides the data panel. False when
    // nothing was open.
    bool Back();

protected:
    // Registers with the interface service, then closes the recipes and task windows.
    void Awake() override;
    void OnDestroy() override;

private:
    // The windows back to front, as the scene draws them.
    std::array<WindowView*, 5> Windows() const;

    Parts _parts;
    Services::UIService* _uiService = nullptr;
};

}  // namespace Views
