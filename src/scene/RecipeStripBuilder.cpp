// RecipeStripBuilder: a recipe's inputs and output side by side.
#include "scene/RecipeStripBuilder.h"

#include <string>

#include "art/SpriteNames.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/InterfaceKit.h"
#include "scene/InterfaceLayout.h"
#include "ui/RecipeBlockView.h"
#include "ui/RecipeItemView.h"

namespace Scene {

using namespace InterfaceLayout::Anchors;

namespace {

// Lays out equal slots from left to right in a single loop, whose extra last pass makes the output
// slot. Each slot gets both backgrounds, an icon and a count, handed to a RecipeItemView on the
// slot itself. The slot views and the arrows between them are then handed to one RecipeBlockView
// on the strip, which the caller receives.
constexpr Engine::Color OUTPUT_BACKGROUND{0.16f, 0.40f, 0.28f, 1.0f};

}  // namespace

RecipeStripBuilder::RecipeStripBuilder(InterfaceKit& kit) : _kit(kit) {}

Views::RecipeBlockView& RecipeStripBuilder::Build(Engine::GameObject& parent, float top) const {
    Engine::UI::Widgets& widgets = _kit.Widgets();
    const Engine::UI::WidgetStyle& style = widgets.Style();
    Engine::GameObject& strip =
        widgets.Element(parent, "Strip", {TOP, TOP, {0.0f, -top}, SIZE}).GetGameObject();
    Views::RecipeBlockView::Parts parts;
    const Engine::Vector2 slotSize{SLOT_SIZE, SLOT_SIZE};
    // The square part at the slot's top; the count takes the 36 units left below it.
    const Engine::UI::Placement whole{TOP, TOP, {0.0f, 0.0f}, slotSize};
    // The `<=` is deliberate: the index after the last input is the output.
    for (std::size_t i = 0; i <= Views::RecipeBlockView::INPUT_SLOTS; ++i) {
        // With a step of 92 + 22 = 114 the slots start at 0, 114, 228 and 342, and the last ends
        // at 434, exactly the strip's width.
        const float x = static_cast<float>(i) * (SLOT_SIZE + ARROW_SIZE);
        Engine::GameObject& slot =
            widgets
                .Element(strip, "Slot " + std::to_string(i),
                         {TOP_LEFT, TOP_LEFT, {x, 0.0f}, {SLOT_SIZE, SIZE.y}})
                .GetGameObject();
        Views::RecipeItemView::Parts item;
        // Both backgrounds fill the same square and are built before the icon, so that it draws
        // over them.
        item.demandItemBG = &widgets.Panel(slot, "Input", whole, style.inset).GetGameObject();
        item.resultItemBG =
            &widgets.Panel(slot, "Output", whole, OUTPUT_BACKGROUND).GetGameObject();
        const float icon = SLOT_SIZE * ICON_SHARE;
        // The icon is 73.6 units wide, and the offset of 9.2 centres it in the square.
        item.image = &_kit.SwappableImage(
            slot, "Icon", {TOP, TOP, {0.0f, -(SLOT_SIZE - icon) * 0.5f}, {icon, icon}});
        // The label reaches 10 units past the slot on both sides. At a step of 114, neighbouring
        // labels of 112 still keep 2 units between them.
        item.countLabel = &widgets.Label(
            slot, "Count", {TOP, TOP, {0.0f, -SLOT_SIZE}, {COUNT_WIDTH, COUNT_HEIGHT}}, "",
            COUNT_TEXT_SIZE, Engine::UI::Text::HorizontalAlignment::Center);
        item.countLabel->SetAutoSizeMin(COUNT_TEXT_SIZE * 0.6f);
        // On the slot, so it covers the backgrounds, icon and count together; the arrows are
        // children of the strip and stay outside it.
        item.canvasGroup = &slot.AddComponent<Engine::UI::CanvasGroup>();
        parts.recipeViews[i] = &slot.AddComponent<Views::RecipeItemView>(item, _kit.Sprites());
        // The output has no arrow after it, and `arrows` is indexed only up to the last input.
        if (i < Views::RecipeBlockView::INPUT_SLOTS) {
            parts.arrows[i] = &_kit.Picture(strip, "Arrow " + std::to_string(i),
                                            {TOP_LEFT,
                                             LEFT,
                                             {x + SLOT_SIZE, -SLOT_SIZE * 0.5f},
                                             {ARROW_SIZE, ARROW_SIZE}},
                                            Art::SpriteNames::ARROW_RIGHT)
                                   .GetGameObject();
        }
    }
    return strip.AddComponent<Views::RecipeBlockView>(parts);
}

}  // namespace Scene
