// What the page's scripts may ask of the running game, as JSON text (the runner's dumps):
// the end-to-end tests and anyone at the browser's console read the game through it
// (Module.ohInspect(what, path) in the page: "save", "state", "scene", "interface", or
// "point" for where an object of the world is on the canvas, in canvas pixels).
#pragma once

#include <string>
#include <string_view>

namespace Scene {
class Game;
}

namespace Web {

class PageInspector {
public:
    // The game asked about from now on; null while there is none.
    static void Attach(const Scene::Game* game);
    // JSON text; "null" for what the game does not have (no save yet, an unknown path).
    static std::string Answer(std::string_view what, std::string_view path);
};

}  // namespace Web
