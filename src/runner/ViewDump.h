// What is on screen as dump JSON for "dump scene": the scene's objects (path, active flags,
// position, text) and the interface elements (flags, screen rectangle, text, state), each at
// and below a path (everything for an empty one).
#pragma once

#include <string_view>

#include "runner/DumpJson.h"

namespace Engine {
class Scene;
}

namespace Runner {

class ViewDump {
public:
    static DumpJson Objects(const Engine::Scene& scene, std::string_view path);
    static DumpJson Interface(const Engine::Scene& scene, std::string_view path);
};

}  // namespace Runner
