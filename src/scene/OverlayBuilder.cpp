// OverlayBuilder: the always-shown interface over the world.
#include "scene/OverlayBuilder.h"

#include "core/MainInstaller.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSkin.h"
#include "scene/InterfaceLayout.h"
#include "ui/PlayerPocketCurrencyView.h"
#include "views/DebugSaveComponent.h"
#include "views/DebugTimer.h"

namespace Scene {

using namespace InterfaceLayout::Anchors;

namespace {

const Engine::Color PILL_COLOR{0.06f, 0.09f, 0.2f, 0.78f};
const Engine::Color DEBUG_COLOR{0.6f, 1.0f, 0.6f, 1.0f};

}  // namespace

// The skin may be null, in which case the counters have no background. What is passed by reference
// or pointer is kept, not copied, so it must outlive the builder.
OverlayBuilder::OverlayBuilder(Engine::Scene& scene, Core::MainInstaller& services, Core::Log& log,
                               const Engine::UI::UiSkin* skin, bool debug)
    : _scene(scene), _services(services), _log(log), _skin(skin), _debug(debug) {}

OverlayBuilder::Overlay OverlayBuilder::Build(int width, int height) {
    Overlay overlay;
    overlay.root = &_scene.CreateObject("UI");
    // The root is inactive before any component is added, so nothing under it wakes half built. It
    // stays so until Wake.
    overlay.root->SetActive(false);
    overlay.canvas = &overlay.root->AddComponent<Engine::UI::Canvas>();
    overlay.canvas->SetScreenSize(width, height);
    BuildCounters(overlay);
    // `debugSave` is set only on this path, so whoever uses the overlay must allow for a run
    // without it.
    if (_debug) {
        BuildDebug(overlay);
    }
    // Built after the counters and the debug labels, which makes it the root's last child at this
    // point. What is added to the root later comes after it unless it is moved.
    BuildBursts(overlay);
    return overlay;
}

// Call this once everything under the root is built and has its services, including what other
// builders add there.
void OverlayBuilder::Wake(const Overlay& overlay) {
    overlay.root->SetActive(true);
}

// The anchor is also the pivot, so `position` moves the matching point of the label: with TOP_LEFT
// it sets the label's top left corner, with LEFT the middle of its left side.
Engine::UI::Text& OverlayBuilder::Label(Engine::GameObject& parent, const char* name,
                                        const Engine::Vector2& anchor,
                                        const Engine::Vector2& position,
                                        const Engine::Vector2& size, float fontSize) {
    Engine::GameObject& object = parent.CreateChild(name);
    object.AddComponent<Engine::UI::RectTransform>().Place(anchor, anchor, position, size);
    auto& text = object.AddComponent<Engine::UI::Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(Engine::UI::Text::HorizontalAlignment::Left,
                      Engine::UI::Text::VerticalAlignment::Middle);
    // A label would otherwise take the taps meant for what lies under it.
    text.SetRaycastTarget(false);
    return text;
}

void OverlayBuilder::BuildCounters(Overlay& overlay) {
    Engine::GameObject& counters = overlay.root->CreateChild("Counters");
    counters.AddComponent<Engine::UI::RectTransform>().Stretch();
    // Index 0 is Soft and index 1 is Hard in all three arrays, and the view below takes its labels
    // in that order; keep them in step.
    Engine::UI::Text* labels[2] = {};
    const char* names[2] = {"Soft", "Hard"};
    const Engine::Vector2 places[2] = {SOFT_PLACE, HARD_PLACE};
    for (int i = 0; i < 2; ++i) {
        Engine::GameObject& pill = counters.CreateChild(names[i]);
        pill.AddComponent<Engine::UI::RectTransform>().Place(TOP_LEFT, TOP_LEFT, places[i],
                                                             COUNTER_SIZE);
        // Without a skin there is no pill picture, so only the background is left out; the label
        // is built either way.
        if (_skin != nullptr) {
            auto& image = pill.AddComponent<Engine::UI::Image>(_skin->Pill().sprite);
            image.SetSliced(_skin->Pill().border, COUNTER_SIZE.y / 2.0f);
            image.SetColor(PILL_COLOR);
        }
        // The label starts one padding in from the pill's left side and is narrower by the same
        // amount, so it ends exactly at the pill's right side.
        labels[i] = &Label(pill, "Label", LEFT, {COUNTER_PADDING, 0.0f},
                           {COUNTER_SIZE.x - COUNTER_PADDING, COUNTER_SIZE.y}, COUNTER_TEXT_SIZE);
        labels[i]->SetBold(true);
    }
    // Made after the loop because the view takes both labels by reference.
    overlay.counters =
        &counters.AddComponent<Views::PlayerPocketCurrencyView>(*labels[0], *labels[1]);
    overlay.counters->Init(_services.Pocket());
}

void OverlayBuilder::BuildDebug(Overlay& overlay) {
    Engine::GameObject& debug = overlay.root->CreateChild("Debug");
    debug.AddComponent<Engine::UI::RectTransform>().Stretch();
    // Under the rest of the interface, covering nothing a player sees; the labels take no taps.
    const Engine::Vector2 line{DEBUG_HISTORY_WIDTH, DEBUG_LINE};
    // The three labels share one row: Focus starts where Timer's width ends, and Pause one
    // `line.x` further on.
    const float focusX = SOFT_PLACE.x + DEBUG_TIMER_WIDTH;
    Engine::UI::Text& timer = Label(debug, "Timer", TOP_LEFT, {SOFT_PLACE.x, DEBUG_TOP},
                                    {DEBUG_TIMER_WIDTH, DEBUG_LINE}, DEBUG_TEXT_SIZE);
    Engine::UI::Text& focus =
        Label(debug, "Focus", TOP_LEFT, {focusX, DEBUG_TOP}, line, DEBUG_TEXT_SIZE);
    Engine::UI::Text& pause =
        Label(debug, "Pause", TOP_LEFT, {focusX + line.x, DEBUG_TOP}, line, DEBUG_TEXT_SIZE);
    for (Engine::UI::Text* text : {&timer, &focus, &pause}) {
        text->SetColor(DEBUG_COLOR);
    }
    auto& clock = debug.AddComponent<Views::DebugTimer>(timer);
    // The components' services are assigned after they are added, which works because the root is
    // still inactive; they must be in place before Wake.
    clock.Service = &_services.Clock();
    overlay.debugSave = &debug.AddComponent<Views::DebugSaveComponent>(focus, pause, _log);
    overlay.debugSave->SavesService = &_services.Saves();
    overlay.debugSave->TimeService = &_services.Clock();
}

void OverlayBuilder::BuildBursts(Overlay& overlay) {
    Engine::GameObject& bursts = overlay.root->CreateChild("Bursts");
    bursts.AddComponent<Engine::UI::RectTransform>().Stretch();
    // The holder fills the whole canvas, so the group lets taps through for itself and for
    // whatever is put in it later.
    bursts.AddComponent<Engine::UI::CanvasGroup>().SetBlocksRaycasts(false);
    // Handed out empty: nothing here fills the holder.
    overlay.bursts = &bursts;
}

}  // namespace Scene
