// Builds the interface's frame over the world, under the overlay's canvas: the data panel
// standing on the panel bar, its five pages (each by its own builder), the windows (each by its
// own builder, in the shared window frame), and the named holders that the task button, the
// settings gear, the boost timers, the choose-a-planet banner and the tutorial are built into. The
// views container registers with the interface service when the canvas wakes. docs/interface.md
// maps the places.
//
//   UI/Boost Timers, UI/Task Button, UI/Settings      holders, under the panel
//   UI/Main                                           MainViewsContainer; the safe area
//   UI/Main/Panel                                     DataPanelView: Header (Title, Close), Content
//   UI/Main/Panel/Content/Planets ... /Benches        the five pages
//   UI/Main/Bar/Planets ... /Benches                  MainPanelButton, each with Face/Icon
//   UI/Choose Planet                                  ChoosePlanetBoost (hidden: not choosing)
//   UI/Windows/Ability, Recipes, Task, Sounds, Away   the windows, hidden
//   UI/Tutorial                                       holder over the windows
//   UI/Bursts                                         (OverlayBuilder's) kept topmost
#pragma once

#include <array>

#include "scene/BoostsPageBuilder.h"
#include "scene/PlanetPageBuilder.h"
#include "scene/ResourcesPageBuilder.h"
#include "ui/MainViewsContainer.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
class RectTransform;
}  // namespace Engine::UI
namespace Views {
class DataPanelView;
class MainPanelButton;
class MainTaskButton;
}  // namespace Views

namespace Scene {

class InterfaceKit;

class InterfaceBuilder {
public:
    // How far the bar's background reaches below the safe area, so that it meets the
    // screen's bottom edge under a navigation bar.
    static constexpr float BAR_UNDERHANG = 400.0f;

    struct Interface {
        Engine::GameObject* main = nullptr;
        Views::MainViewsContainer* views = nullptr;
        Views::DataPanelView* dataPanel = nullptr;
        PlanetPageBuilder::Page planetPage;
        ResourcesPageBuilder::Page resourcesPage;
        BoostsPageBuilder::Page boostsPage;
        std::array<Views::MainPanelButton*, 5> barButtons{};  // in PanelType order
        Engine::GameObject* windows = nullptr;
        // The holders later parts of the interface are built into.
        Engine::GameObject* boostTimers = nullptr;
        Engine::GameObject* taskButton = nullptr;
        Views::MainTaskButton* taskButtonView = nullptr;
        Engine::GameObject* settings = nullptr;
        Engine::GameObject* choosePlanet = nullptr;
        Engine::GameObject* tutorial = nullptr;
    };

    explicit InterfaceBuilder(InterfaceKit& kit);

    // Builds under the (still inactive) canvas object and hands every component its
    // services.
    Interface Build(Engine::GameObject& canvas) const;

private:
    // A named element over the safe area that takes no taps itself.
    Engine::GameObject& Holder(Engine::GameObject& parent, const char* name) const;
    Views::DataPanelView& BuildPanel(Interface& ui) const;
    Engine::UI::RectTransform& BuildHeader(Engine::GameObject& panel,
                                           Engine::UI::Button*& close) const;
    void BuildBar(Interface& ui) const;
    void BuildWindows(Interface& ui, Views::MainViewsContainer::Parts& views) const;

    InterfaceKit& _kit;
};

}  // namespace Scene
