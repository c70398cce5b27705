// How an interface view asks for one of the art library's pictures by name while the game runs
// (a row that shows whichever resource fills it): the picture may not be painted yet, so the
// answer comes through a call, at once when it is ready, else once it has been painted.
#pragma once

#include <functional>
#include <string>

#include "engine/Sprite.h"

namespace Views {

using SpriteSource =
    std::function<void(const std::string& name, std::function<void(const Engine::Sprite&)> use)>;

}  // namespace Views
