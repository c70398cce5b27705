// TutorialBuilder: the tutorial window, its burst and the pointers at every step's touches.
#include "scene/TutorialBuilder.h"

#include <string>
#include <utility>

#include "art/SpriteNames.h"
#include "core/Log.h"
#include "core/MainInstaller.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/BurstBuilder.h"
#include "scene/InterfaceKit.h"
#include "scene/InterfaceLayout.h"
#include "scene/SceneArt.h"
#include "services/TutorialSteps.h"
#include "settings/StaticNames.h"
#include "ui/TutorialUIArrow.h"
#include "ui/TutorialWindowView.h"
#include "views/MainShipView.h"
#include "views/PlanetView.h"
#include "views/TutorialArrow.h"

namespace Scene {

using namespace InterfaceLayout::Anchors;

namespace {

namespace Steps = Services::TutorialSteps;
using Side = TutorialBuilder::Side;

// Adds the tutorial's presentation to a world and interface that are already built. Build makes
// the text window, then hangs a world pointer beside each guided planet and the main ship, then
// walks POINTERS for the interface ones. Window and pointers are each initialised with the same
// tutorial service from the kit. Interface controls are looked up by path, so the pages and
// windows must exist before Build runs. A planet without an entry is skipped quietly, while a path
// that finds nothing leaves a warning.
constexpr float FLAT = 90.0f;  // about x: the picture on the ground, its top up the screen
// World pointers carry this name as it stands; interface pointers add their step number to it.
const char* const ARROW = "Tutorial Arrow";

// The controls every guided step's player touches after the world's: the planet's upgrade,
// the sale, the task's card and claim, then the projects and benches of the later steps.
const TutorialBuilder::Pointer POINTERS[] = {
    {"Main/Panel/Content/Planets/Details/Upgrade 0/Button", Steps::UPGRADE_PLANET, Side::Above},
    {"Main/Panel/Content/Resources/Sell/Content/Sell", Steps::SELL_RESOURCES, Side::Above},
    {"Task Button/Button", Steps::CLAIM_TASK_REWARD, Side::Above},
    {"Windows/Task/Body/Content/Rows/Content/Row 0/Claim", Steps::CLAIM_TASK_REWARD, Side::Below},
    {"Main/Bar/AbilityTree", Steps::RESEARCH_WORKSHOP, Side::Above},
    {"Main/Panel/Content/AbilityTree/Tree/Content/Ability 6", Steps::RESEARCH_WORKSHOP,
     Side::Below},
    {"Windows/Ability/Body/Content/Research/Research", Steps::RESEARCH_WORKSHOP, Side::Above},
    {"Main/Bar/Benches", Steps::OPEN_WORKSHOP_PANEL, Side::Above},
    {"Main/Bar/AbilityTree", Steps::RESEARCH_RECYCLING, Side::Above},
    {"Main/Panel/Content/AbilityTree/Tree/Content/Ability 5", Steps::RESEARCH_RECYCLING,
     Side::Below},
    {"Windows/Ability/Body/Content/Research/Research", Steps::RESEARCH_RECYCLING, Side::Above},
    {"Main/Bar/Benches", Steps::OPEN_RECYCLING_PANEL, Side::Above},
    {"Main/Panel/Content/Benches/Tabs/Recycling", Steps::LEAVE_WORKSHOP_TAB, Side::Above},
};

}  // namespace

// Only references are kept, so the kit, the world and the overlay must outlive the builder.
TutorialBuilder::TutorialBuilder(InterfaceKit& kit, const WorldBuilder::World& world,
                                 const OverlayBuilder::Overlay& overlay)
    : _kit(kit), _world(world), _overlay(overlay) {}

// The result refers to the component on the window's object, so it lasts no longer than that
// object does.
Views::TutorialWindowView& TutorialBuilder::Build() const {
    Views::TutorialWindowView& window = BuildWindow();
    // The planets' pointers lie beside the planet's holder, which does not scale or turn.
    const std::pair<int32_t, std::vector<int32_t>> planets[] = {
        {0, {Steps::BUY_FIRST_PLANET, Steps::UPGRADE_PLANET}}, {1, {Steps::BUY_SECOND_PLANET}}};
    // One arrow can serve several steps: planet 0 gets a single pointer for both buying and
    // upgrading, planet 1 gets one for its purchase.
    for (const auto& [id, steps] : planets) {
        // The map is filled from the planet settings, so an id missing there ends up here as a
        // step without a world pointer.
        const auto planet = _world.planets.find(id);
        if (planet != _world.planets.end()) {
            // The planet's view sits on the "View" child, so its parent is the holder standing at
            // the planet's place. The offset is therefore measured from the planet's centre.
            BuildWorldPointer(planet->second->GetTransform().Parent()->GetGameObject(),
                              PLANET_POINTER_OFFSET, steps);
        }
    }
    // The ship's view sits on the ship's root object, so no step up to a parent is needed here.
    BuildWorldPointer(_world.mainShip->GetGameObject(), SHIP_POINTER_OFFSET,
                      {Steps::SELL_RESOURCES});
    // A step may own several entries. Claiming the reward, for one, has a pointer on the task
    // button and another on the claim control.
    for (const Pointer& pointer : POINTERS) {
        BuildInterfacePointer(pointer);
    }
    return window;
}

// The overlay must already hold "Tutorial" and "Counters/Soft", since both are used without a
// check.
Views::TutorialWindowView& TutorialBuilder::BuildWindow() const {
    Engine::UI::Widgets& widgets = _kit.Widgets();
    Engine::GameObject& holder = *_overlay.root->FindChild("Tutorial");
    const Engine::UI::Placement& place = InterfaceLayout::TUTORIAL_WINDOW;
    // The group holds the back with its shadow, so that both fade with the text.
    Engine::GameObject& window = widgets.Element(holder, "Window", place).GetGameObject();
    widgets
        .Panel(window, "Back", {CENTRE, CENTRE, {0.0f, 0.0f}, place.size}, widgets.Style().window,
               true)
        .SetRaycastTarget(false);  // the world under the band keeps its taps
    // The window starts transparent, not inactive, and the group lets taps through at whatever
    // alpha the view later gives it.
    auto& group = window.AddComponent<Engine::UI::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    group.SetAlpha(0.0f);
    // The full padding comes off each side but only half of it off top and bottom: with 28 the
    // text is 56 narrower and 28 lower than the window.
    Engine::UI::Text& text =
        widgets.Label(window, "Text",
                      {CENTRE,
                       CENTRE,
                       {0.0f, 0.0f},
                       {place.size.x - 2.0f * TEXT_PADDING, place.size.y - TEXT_PADDING}},
                      "", TEXT_SIZE);
    text.SetWrap(true);
    // Long texts may shrink from 36 to 27 to stay in the box.
    text.SetAutoSizeMin(TEXT_SIZE * 0.75f);

    Engine::UI::RectTransform& soft =
        *_overlay.root->FindChild("Counters/Soft")->GetComponent<Engine::UI::RectTransform>();
    Views::TutorialWindowView::Parts parts;
    parts.canvasGroup = &group;
    parts.text = &text;
    // The burst is built under the overlay's own bursts object, outside the window, so the group's
    // alpha does not fade the flying pictures.
    parts.resourceAnimator = &BurstBuilder(_kit.Art())
                                  .Build(*_overlay.bursts, "Tutorial Reward", soft,
                                         Art::SpriteNames::Resource(Settings::StaticNames::Soft));
    parts.rewardColor = REWARD_COLOR;
    auto& view = window.AddComponent<Views::TutorialWindowView>(parts);
    view.Init(_kit.Services().Tutorial());
    return view;
}

// The steps are taken by value and moved on into the arrow component, so callers can pass a
// temporary list.
void TutorialBuilder::BuildWorldPointer(Engine::GameObject& target, Engine::Vector3 offset,
                                        std::vector<int32_t> steps) const {
    Engine::GameObject& arrow = target.CreateChild(ARROW);
    arrow.GetTransform().SetLocalPosition(offset);
    arrow.GetTransform().SetLocalEulerAngles({FLAT, 0.0f, 0.0f});
    // The sprite carries only its size at this point; the picture comes through Bind by name.
    Engine::Sprite sprite;
    sprite.size = {WORLD_POINTER_SIZE, WORLD_POINTER_SIZE};
    auto& renderer = arrow.AddComponent<Engine::SpriteRenderer>(sprite);
    renderer.SetSortingOrder(WORLD_POINTER_ORDER);
    _kit.Art().Bind(renderer, Art::SpriteNames::POINTER);
    arrow.AddComponent<Views::TutorialArrow>(renderer, std::move(steps))
        .Init(_kit.Services().Tutorial());
}

void TutorialBuilder::BuildInterfacePointer(const Pointer& pointer) const {
    Engine::GameObject* control = _overlay.root->FindChild(pointer.control);
    // A missing control costs only its own pointer; Build goes on with the next entry.
    if (control == nullptr) {
        _kit.Log().Warning("tutorial pointer without its control: {}", pointer.control);
        return;
    }
    // With a size of 110 and an overlap of 30, 80 units of the hand stay outside the control and
    // 30 lie over it.
    const bool above = pointer.side == Side::Above;
    // Above: the hand stands on the control's top edge pointing down; below: it hangs from the
    // bottom edge pointing up; the finger reaches POINTER_OVERLAP into the control either way.
    const Engine::UI::Placement place{{0.5f, above ? 1.0f : 0.0f},
                                      {0.5f, above ? 0.0f : 1.0f},
                                      {0.0f, above ? -POINTER_OVERLAP : POINTER_OVERLAP},
                                      POINTER_SIZE};
    // The step number keeps names apart on a shared control: the "Main/Bar/AbilityTree" button
    // gets two pointers, one for each research step.
    std::string name = ARROW;
    name += " ";
    name += std::to_string(pointer.step);
    Engine::UI::RectTransform& rect = _kit.Widgets().Element(*control, name, place);
    auto& image = rect.GetGameObject().AddComponent<Engine::UI::Image>();
    // The hand overlaps the control it points at, so it must not take the tap meant for that
    // control.
    image.SetRaycastTarget(false);
    image.SetPreserveAspect(true);
    // The callback captures a plain pointer and a flag by value, so it holds nothing of this
    // call's stack. The image must still exist whenever it runs.
    Engine::UI::Image* target = &image;
    _kit.Sprites()(Art::SpriteNames::POINTER, [target, above](const Engine::Sprite& painted) {
        // The flip is done on a copy, because the painted sprite is shared with the pointers that
        // keep it upright.
        Engine::Sprite sprite = painted;
        if (above) {
            std::swap(sprite.uvMin.y, sprite.uvMax.y);  // the painted hand points up
        }
        target->SetSprite(sprite);
    });
    // The sign tells the arrow its side: 1 above the control, -1 below it.
    rect.GetGameObject()
        .AddComponent<Views::TutorialUIArrow>(pointer.step, above ? 1.0f : -1.0f)
        .Init(_kit.Services().Tutorial());
}

}  // namespace Scene
