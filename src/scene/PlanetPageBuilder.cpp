// PlanetPageBuilder: the planet page and its stepping buttons.
#include "scene/PlanetPageBuilder.h"

#include "art/SpriteNames.h"
#include "core/MainInstaller.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "scene/InterfaceKit.h"
#include "ui/NextPanelButton.h"
#include "ui/PanelType.h"
#include "ui/PlanetPanelView.h"

namespace Scene {

PlanetPageBuilder::PlanetPageBuilder(InterfaceKit& kit) : _kit(kit) {}

PlanetPageBuilder::Page PlanetPageBuilder::Build(Engine::GameObject& content) const {
    Page page;
    page.root = &_kit.Page(content, Views::PanelType::Planets);
    page.view = &page.root->AddComponent<Views::PlanetPanelView>();
    page.previous = &StepButton(*page.root, false);
    page.next = &StepButton(*page.root, true);
    return page;
}

Views::NextPanelButton& PlanetPageBuilder::StepButton(Engine::GameObject& page,
                                                      bool isRight) const {
    Engine::UI::Widgets& widgets = _kit.Widgets();
    const Engine::Vector2 corner{isRight ? 1.0f : 0.0f, 1.0f};
    const float x = isRight ? -STEP_BUTTON_INSET : STEP_BUTTON_INSET;
    Engine::UI::Button& button = widgets.MakeButton(
        page, isRight ? "Next" : "Previous",
        {corner, corner, {x, -STEP_BUTTON_INSET}, STEP_BUTTON_SIZE}, "", widgets.Style().card);
    const Engine::Vector2 iconSize{STEP_BUTTON_SIZE.x * STEP_ICON_SHARE,
                                   STEP_BUTTON_SIZE.y * STEP_ICON_SHARE};
    _kit.Picture(*button.GetGameObject().FindChild("Face"), "Icon",
                 {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, iconSize},
                 isRight ? Art::SpriteNames::ARROW_RIGHT : Art::SpriteNames::ARROW_LEFT);
    auto& step = button.GetGameObject().AddComponent<Views::NextPanelButton>(button);
    step.ViewPlanetService = &_kit.Services().PlanetViews();
    step.TutorialService = &_kit.Services().Tutorial();
    step._isRight = isRight;
    return step;
}

}  // namespace Scene
