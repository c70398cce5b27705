// ViewDump: scene objects and interface elements to JSON for the runner's "dump scene".
#include "runner/ViewDump.h"

#include "engine/SceneDump.h"
#include "engine/ui/InterfaceDump.h"

namespace Runner {

// Turns collected scene objects and interface elements into JSON arrays, one row per entry in the
// order collected. Both methods take the same path and leave the choice of entries to the engine's
// Collect functions.
DumpJson ViewDump::Objects(const Engine::Scene& scene, std::string_view path) {
    DumpJson objects = DumpJson::array();
    for (const Engine::SceneDump::Entry& entry : Engine::SceneDump::Collect(scene, path)) {
        DumpJson row = DumpJson::object();
        row["path"] = entry.path;
        row["active"] = entry.activeInHierarchy;
        row["activeSelf"] = entry.activeSelf;
        row["position"] = {FloatValue(entry.position.x), FloatValue(entry.position.y),
                           FloatValue(entry.position.z)};
        // An object without text gets no "text" key at all, which differs from one whose text is
        // empty.
        if (entry.text) {
            row["text"] = *entry.text;
        }
        objects.push_back(std::move(row));
    }
    return objects;
}

DumpJson ViewDump::Interface(const Engine::Scene& scene, std::string_view path) {
    DumpJson elements = DumpJson::array();
    for (const Engine::UI::InterfaceDump::Entry& entry :
         Engine::UI::InterfaceDump::Collect(scene, path)) {
        DumpJson row = DumpJson::object();
        row["path"] = entry.path;
        row["active"] = entry.activeInHierarchy;
        row["activeSelf"] = entry.activeSelf;
        // In the order x, y, width, height, in screen coordinates.
        row["rect"] = {FloatValue(entry.screenRect.x), FloatValue(entry.screenRect.y),
                       FloatValue(entry.screenRect.width), FloatValue(entry.screenRect.height)};
        if (entry.text) {
            row["text"] = *entry.text;
        }
        if (entry.textColor) {
            const Engine::Color& c = *entry.textColor;
            row["color"] = {FloatValue(c.r), FloatValue(c.g), FloatValue(c.b), FloatValue(c.a)};
        }
        // From here on the tests ask whether the element has such a property, not what it holds: a
        // toggle that is off still writes "isOn" as false, and an element without one leaves the
        // key out.
        if (entry.interactable) {
            row["interactable"] = *entry.interactable;
        }
        if (entry.value) {
            row["value"] = FloatValue(*entry.value);
        }
        if (entry.isOn) {
            row["isOn"] = *entry.isOn;
        }
        if (entry.alpha) {
            row["alpha"] = FloatValue(*entry.alpha);
        }
        elements.push_back(std::move(row));
    }
    return elements;
}

}  // namespace Runner
