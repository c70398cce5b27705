// What a player sees, read straight off the running game's objects: whether an interface
// element or a world object is shown, the text it shows, the colour of a label, whether a world
// picture is drawn, and the names of the children a list shows. The bot decides from this
// alone, never from the services: each reading is one look-up by path, as cheap as the
// player's glance, instead of a dump of a whole subtree.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Rect.h"

namespace Engine {
class GameObject;
}

namespace Runner {

class HeadlessRunner;

class Screen {
public:
    explicit Screen(const HeadlessRunner& runner) : _runner(runner) {}

    // Present and active in the hierarchy.
    bool Shown(std::string_view path) const;
    // Shown, and its picture drawn (a world pointer hides its picture between its steps).
    bool Drawn(std::string_view path) const;
    // The text shown there, empty for none.
    std::string Text(std::string_view path) const;
    // A label drawn in the price colour the player cannot pay (the red of every page).
    bool LooksUnaffordable(std::string_view path) const;
    // The picture an image shows, as a key equal for the same picture ("" for none): how a
    // player knows two icons apart.
    std::string Picture(std::string_view path) const;
    // Where an interface element lies on the frame, in pixels (x, y its top-left corner); an
    // empty rectangle for none.
    Engine::UI::Rect Place(std::string_view path) const;
    // How opaque a fading group is there: 1 where there is none.
    float Alpha(std::string_view path) const;
    // The paths of the direct children named PREFIX N (N a number), in order.
    std::vector<std::string> Children(std::string_view parent, std::string_view prefix) const;
    // The paths of every object at or below `root` whose name starts with `prefix`.
    std::vector<std::string> Below(std::string_view root, std::string_view prefix) const;

    // A list's row lies wholly inside the list's view (and has a size): a finger can reach it.
    static bool WhollyInside(const Engine::UI::Rect& row, const Engine::UI::Rect& view);
    // A shown count as a number: "<sprite=0>1.25K" is 1250, "12/50" is 12; none for no digits.
    static std::optional<double> Count(std::string_view text);
    // Whether a colour is the unaffordable price's strong red (the affordable one is white).
    static bool IsUnaffordableRed(float red, float green);

private:
    const Engine::GameObject* Find(std::string_view path) const;

    const HeadlessRunner& _runner;
};

}  // namespace Runner
