// InterfaceDump: the element tree as plain records.
#include "engine/ui/InterfaceDump.h"

#include "engine/GameObject.h"
#include "engine/ITextSource.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace Engine::UI {

namespace {

// Flattens the interface into a list in which a parent comes before its children. Without a path,
// the outermost canvases under the scene's roots are gathered first and each is walked; with a
// path, only that element's tree is walked. Walk makes one entry per object from the components it
// finds and leaves the optional fields unset for the others.
void CollectCanvases(const GameObject& object, std::vector<const GameObject*>& out) {
    if (object.GetComponent<Canvas>() != nullptr) {
        out.push_back(&object);
        // The search stops here because Walk goes on through the canvas's children; collecting a
        // nested canvas as well could list its elements twice.
        return;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        CollectCanvases(object.Child(i), out);
    }
}

}  // namespace

std::vector<InterfaceDump::Entry> InterfaceDump::Collect(const Scene& scene,
                                                         std::string_view path) {
    std::vector<Entry> out;
    if (!path.empty()) {
        const GameObject* start = scene.Find(path);
        // An unknown path and an object that is no interface element give the same empty list.
        if (start != nullptr && start->GetComponent<RectTransform>() != nullptr) {
            Walk(*start, out);
        }
        return out;
    }
    std::vector<const GameObject*> canvases;
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        CollectCanvases(scene.Root(i), canvases);
    }
    for (const GameObject* canvas : canvases) {
        Walk(*canvas, out);
    }
    return out;
}

void InterfaceDump::Walk(const GameObject& object, std::vector<Entry>& out) {
    const RectTransform* rect = object.GetComponent<RectTransform>();
    // Ends this branch: children of an object without a RectTransform are not visited, even if
    // they have one themselves.
    if (rect == nullptr) {
        return;
    }
    Entry entry;
    entry.path = object.Path();
    entry.activeSelf = object.ActiveSelf();
    entry.activeInHierarchy = object.ActiveInHierarchy();
    // Without a canvas there is no mapping to frame pixels, so the rectangle keeps its default.
    if (const Canvas* canvas = rect->GetCanvas()) {
        entry.screenRect = canvas->CanvasToScreen(rect->CanvasRect());
    }
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        // The first component that supplies text wins; the break leaves later ones unread.
        if (const auto* source = dynamic_cast<const ITextSource*>(&object.ComponentAt(i))) {
            entry.text = source->DisplayText();
            // A text source that is also a graphic gives its own colour, before state tint and
            // group alpha.
            if (const auto* graphic = dynamic_cast<const Graphic*>(source)) {
                entry.textColor = graphic->GetColor();
            }
            break;
        }
    }
    if (const auto* selectable = object.GetComponent<Selectable>()) {
        entry.interactable = selectable->IsInteractable();
    }
    if (const auto* slider = object.GetComponent<Slider>()) {
        entry.value = slider->Value();
    }
    if (const auto* toggle = object.GetComponent<Toggle>()) {
        entry.isOn = toggle->IsOn();
    }
    if (const auto* group = object.GetComponent<CanvasGroup>()) {
        entry.alpha = group->Alpha();
    }
    // Added before the recursion to keep the parent first; `entry` is moved from and must not be
    // read below.
    out.push_back(std::move(entry));
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        Walk(object.Child(i), out);
    }
}

}  // namespace Engine::UI
