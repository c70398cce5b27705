// The draw stage for the world: clears the frame, gathers every live sprite and text label in
// hierarchy order, sorts them by sorting order and draws them as the main camera sees them.
// What lies wholly off the frame, or is wholly clear, is skipped. The interface kit adds its own
// draw hook after this one and draws on top.
#pragma once

#include <array>

#include "engine/Color.h"
#include "engine/IFrameHook.h"
#include "engine/RenderList.h"
#include "engine/Vertex.h"

namespace Engine {

class Camera;
class EngineContext;
class GameObject;
class IRenderer;
class TextCache;

class WorldRenderer : public IFrameHook {
public:
    WorldRenderer(EngineContext& context, IRenderer& renderer, TextCache& text);

    void SetBackground(const Color& color) { _background = color; }
    void RunFrameStage(FrameStage stage) override;
    // Draws the world now (the draw stage calls this).
    void Draw();
    // Quads drawn in the last frame (sprites and labels).
    int LastDrawCount() const { return _lastCount; }

private:
    void Gather(GameObject& object, const Camera& camera);
    bool OnScreen(const std::array<Vertex, 4>& corners) const;
    // Cuts a quad square to the frame down to the part on it, so that a quad far larger than
    // the frame (the baked backdrop) costs only the pixels it covers.
    void ClipToScreen(TextureHandle texture, std::array<Vertex, 4>& corners) const;
    void Add(int order, TextureHandle texture, std::array<Vertex, 4> corners);

    EngineContext& _context;
    IRenderer& _renderer;
    TextCache& _text;
    RenderList _list;
    Color _background = Color::Black();
    int _lastCount = 0;
    float _width = 0.0f;  // the frame's size in pixels, this frame
    float _height = 0.0f;
};

}  // namespace Engine
