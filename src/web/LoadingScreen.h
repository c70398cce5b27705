// The page's loading screen, drawn by the page itself (it shows before the game's code has
// even arrived): the game reports how much of its art is painted, then takes it away, or
// replaces it with a message when the game cannot start.
#pragma once

#include <cstddef>
#include <string>

namespace Web {

class LoadingScreen {
public:
    // `done` of `total` pictures painted.
    static void Progress(std::size_t done, std::size_t total);
    // The first frame is drawn: the screen goes.
    static void Finish();
    // The game cannot start; `message` is shown to the player.
    static void Fail(const std::string& message);
};

}  // namespace Web
