// A plain listing of the scene for the runner and tests: every object below a starting point
// with its path, active flags, world position and the text it shows (if any).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Vector3.h"

namespace Engine {

class GameObject;
class Scene;

class SceneDump {
public:
    struct Entry {
        std::string path;
        bool activeSelf = false;
        bool activeInHierarchy = false;
        Vector3 position;                 // world space
        std::optional<std::string> text;  // from the first text-showing component
    };

    // Every object of the scene, or those at and below `path` when it is not empty; nothing
    // when no object has that path.
    static std::vector<Entry> Collect(const Scene& scene, std::string_view path = {});

private:
    static void Walk(const GameObject& object, std::vector<Entry>& out);
};

}  // namespace Engine
