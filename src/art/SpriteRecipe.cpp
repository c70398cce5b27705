// SpriteRecipe: the two ways a sprite comes to be.
#include "art/SpriteRecipe.h"

#include <utility>

#include "art/Canvas.h"

namespace Art {

// Fills one of two sets of members: a painted recipe gets draw and a null derive, a derived one
// gets base and derive with a null draw.
SpriteRecipe SpriteRecipe::Painted(std::string name, std::function<void(Canvas&)> paint, int width,
                                   int height, float designWidth) {
    return {std::move(name),
            [paint = std::move(paint), width, height, designWidth]() {
                // The canvas is made when draw is called, so each call paints from a fresh one.
                Canvas canvas(width, height, designWidth);
                paint(canvas);
                return canvas.ToImage();
            },
            "", nullptr};
}

SpriteRecipe SpriteRecipe::Derived(std::string name, std::string base,
                                   std::function<Engine::Image(const Engine::Image&)> derive) {
    return {std::move(name), nullptr, std::move(base), std::move(derive)};
}

}  // namespace Art
