// A listing of the interface for the runner and tests: every element below the canvases (or
// below a path) with its active flags, its rectangle in frame pixels, the text it shows and
// the state of its control. Inactive elements are listed too, with the rectangle they would
// have.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/ui/Rect.h"

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Engine::UI {

class InterfaceDump {
public:
    struct Entry {
        std::string path;
        bool activeSelf = false;
        bool activeInHierarchy = false;
        Rect screenRect;  // frame pixels: x, y the top-left corner
        std::optional<std::string> text;
        std::optional<Color> textColor;    // labels: the colour the text is drawn in
        std::optional<bool> interactable;  // buttons, toggles, sliders
        std::optional<float> value;        // sliders
        std::optional<bool> isOn;          // toggles
        std::optional<float> alpha;        // transparency groups
    };

    // Every element of every canvas, or those at and below `path` (nothing when no interface
    // element has that path).
    static std::vector<Entry> Collect(const Scene& scene, std::string_view path = {});

private:
    static void Walk(const GameObject& object, std::vector<Entry>& out);
};

}  // namespace Engine::UI
