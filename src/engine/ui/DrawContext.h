// What a graphic needs to put itself into the frame's draw list: the canvas it is on, the
// renderer (texture sizes), the shared text cache and the default icon sheet.
#pragma once

namespace Engine {
class IRenderer;
class TextCache;
}  // namespace Engine

namespace Engine::UI {

class Canvas;
class SpriteSheet;

struct DrawContext {
    const Canvas* canvas = nullptr;
    IRenderer* renderer = nullptr;
    TextCache* text = nullptr;                    // null: labels draw nothing
    const SpriteSheet* defaultSprites = nullptr;  // for labels without a sheet of their own
};

}  // namespace Engine::UI
