// The game's icon for a phone's home screen (the web app's icons): the first planet with the
// main ship before it on deep space, full bleed, so a launcher may cut any mask from it (the
// ship and planet keep inside the central circle that every mask leaves).
#pragma once

#include "engine/Image.h"

namespace Art {

class SpriteLibrary;

class AppIconArt {
public:
    // A square icon of `size` pixels.
    static Engine::Image Draw(SpriteLibrary& sprites, int size);
};

}  // namespace Art
