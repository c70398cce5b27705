// The interface's draw stage: after the world, each canvas is sized to the frame, its layouts
// applied and its elements drawn in hierarchy order, clipped by their scroll views.
#pragma once

#include "engine/IFrameHook.h"
#include "engine/ui/UiMesh.h"

namespace Engine {
class EngineContext;
class IRenderer;
class TextCache;
}  // namespace Engine

namespace Engine::UI {

class SpriteSheet;

class UiRenderer : public IFrameHook {
public:
    UiRenderer(EngineContext& context, IRenderer& renderer, TextCache& text);

    // The icons of "<sprite=N>" for labels without a sheet of their own.
    void SetDefaultSpriteSheet(const SpriteSheet* sheet) { _defaultSprites = sheet; }
    // The world renderer ends the text cache's frame; without one, this renderer must.
    void SetEndsTextFrame(bool ends) { _endsTextFrame = ends; }

    void RunFrameStage(FrameStage stage) override;
    // Draws every canvas now (the draw stage calls this).
    void Draw();
    // Triangles and batches of the last frame.
    int LastTriangleCount() const { return _mesh.TriangleCount(); }
    int LastBatchCount() const { return _mesh.BatchCount(); }

private:
    EngineContext& _context;
    IRenderer& _renderer;
    TextCache& _text;
    const SpriteSheet* _defaultSprites = nullptr;
    bool _endsTextFrame = false;
    UiMesh _mesh;
};

}  // namespace Engine::UI
