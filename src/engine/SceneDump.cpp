// SceneDump: a depth-first walk in hierarchy order.
#include "engine/SceneDump.h"

#include "engine/GameObject.h"
#include "engine/ITextSource.h"
#include "engine/Scene.h"

namespace Engine {

// Flattens the object tree into a list of entries by recursion, either from one object found by
// path or from each top-level object in turn. Walk appends an object before descending, so a
// parent precedes its descendants. Inactive objects are listed too.
std::vector<SceneDump::Entry> SceneDump::Collect(const Scene& scene, std::string_view path) {
    std::vector<Entry> out;
    if (!path.empty()) {
        if (const GameObject* start = scene.Find(path)) {
            Walk(*start, out);
        }
        return out;
    }
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        Walk(scene.Root(i), out);
    }
    return out;
}

void SceneDump::Walk(const GameObject& object, std::vector<Entry>& out) {
    Entry entry;
    entry.path = object.Path();
    entry.activeSelf = object.ActiveSelf();
    entry.activeInHierarchy = object.ActiveInHierarchy();
    entry.position = object.GetTransform().Position();
    // The search stops at the first text source even if its text is empty, and does not check
    // whether that component is enabled.
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        if (const auto* source = dynamic_cast<const ITextSource*>(&object.ComponentAt(i))) {
            entry.text = source->DisplayText();
            break;
        }
    }
    out.push_back(std::move(entry));
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        Walk(object.Child(i), out);
    }
}

}  // namespace Engine
