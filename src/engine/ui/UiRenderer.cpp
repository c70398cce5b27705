// UiRenderer: the element walk into the draw list, then one pass to the renderer.
#include "engine/ui/UiRenderer.h"

#include <cmath>

#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/IRenderer.h"
#include "engine/TextCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawContext.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTraversal.h"

namespace Engine::UI {

namespace {

// Rebuilds the whole interface mesh at the draw stage and submits it in one pass after the last
// canvas. Each canvas gets the output size before the walk reads its area; each element that
// passes the alpha and clip tests then sets the mesh's clip and lets its graphics add their
// triangles. The mesh is kept until the next draw, which is what the triangle and batch counts
// read.
std::optional<RectInt> ScreenClip(const Canvas& canvas, const std::optional<Rect>& clip) {
    if (!clip) {
        return std::nullopt;
    }
    const Rect screen = canvas.CanvasToScreen(*clip);
    const int left = static_cast<int>(std::lround(screen.x));
    const int top = static_cast<int>(std::lround(screen.y));
    // The edges are rounded, not the size, so clips that share an edge still meet: x 10.4 with
    // width 20.4 runs from 10 to 31, a width of 21, where rounding the width alone would give 20.
    const int right = static_cast<int>(std::lround(screen.x + screen.width));
    const int bottom = static_cast<int>(std::lround(screen.y + screen.height));
    return RectInt{left, top, right > left ? right - left : 0, bottom > top ? bottom - top : 0};
}

}  // namespace

UiRenderer::UiRenderer(EngineContext& context, IRenderer& renderer, TextCache& text)
    : _context(context), _renderer(renderer), _text(text) {}

void UiRenderer::RunFrameStage(FrameStage stage) {
    if (stage == FrameStage::Draw) {
        Draw();
    }
}

void UiRenderer::Draw() {
    _mesh.Clear();
    UiTraversal::ForEachCanvas(_context.GetScene(), [this](Canvas& canvas) {
        canvas.SetScreenSize(_renderer.OutputWidth(), _renderer.OutputHeight());
        DrawContext context{&canvas, &_renderer, &_text, _defaultSprites};
        UiTraversal::Walk(canvas, [&](const ElementState& state) {
            if (state.alpha <= 0.0f) {
                return false;  // a transparent group hides everything below it
            }
            if (state.clip) {
                // Scrolled out of its view: nothing of it shows, though its children may.
                const Rect seen = Rect::Intersection(*state.clip, state.canvasRect);
                if (seen.width <= 0.0f || seen.height <= 0.0f) {
                    return true;
                }
            }
            // Set even when there is no clip, or the element would keep the one left by the
            // element before it.
            _mesh.SetClip(ScreenClip(canvas, state.clip));
            GameObject& object = *state.object;
            for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
                auto* graphic = dynamic_cast<Graphic*>(&object.ComponentAt(i));
                if (graphic != nullptr && graphic->IsActiveAndEnabled()) {
                    graphic->Populate(_mesh, state.layout, state.toCanvas, state.alpha, context);
                }
            }
            return true;
        });
    });
    _mesh.Draw(_renderer);
    if (_endsTextFrame) {
        _text.EndFrame();
    }
}

}  // namespace Engine::UI
