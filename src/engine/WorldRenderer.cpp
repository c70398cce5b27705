// WorldRenderer: a walk of the scene into the render list.
#include "engine/WorldRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/IRenderer.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextCache.h"
#include "engine/TextLabel.h"

namespace Engine {

WorldRenderer::WorldRenderer(EngineContext& context, IRenderer& renderer, TextCache& text)
    : _context(context), _renderer(renderer), _text(text) {}

void WorldRenderer::RunFrameStage(FrameStage stage) {
    if (stage == FrameStage::Draw) {
        Draw();
    }
}

void WorldRenderer::Draw() {
    const auto byte = [](float c) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
    };
    _renderer.SetClipRect(nullptr);
    _renderer.Clear({byte(_background.r), byte(_background.g), byte(_background.b), 255});
    _list.Clear();
    Camera* camera = Camera::FindMain(_context.GetScene());
    if (camera != nullptr) {
        camera->SetScreenSize(_renderer.OutputWidth(), _renderer.OutputHeight());
        const Scene& scene = _context.GetScene();
        for (std::size_t i = 0; i < scene.RootCount(); ++i) {
            Gather(scene.Root(i), *camera);
        }
    }
    _list.Draw(_renderer);
    _lastCount = _list.Count();
    _text.EndFrame();
}

void WorldRenderer::Gather(GameObject& object, const Camera& camera) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (!component.IsActiveAndEnabled()) {
            continue;
        }
        if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&component)) {
            if (sprite->GetColor().a > 0.0f) {
                _list.AddQuad(sprite->SortingOrder(), sprite->DrawnTexture(),
                              sprite->Project(camera));
            }
        } else if (const auto* label = dynamic_cast<const TextLabel*>(&component)) {
            if (label->Text().empty() || label->GetColor().a <= 0.0f) {
                continue;
            }
            const FontStyle style = label->RasterStyle(camera);
            const TextCache::Entry& entry = _text.Get(label->Text(), style);
            if (entry.texture) {
                _list.AddQuad(label->SortingOrder(), entry.texture,
                              label->Project(camera, style, entry.width, entry.height));
            }
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        Gather(object.Child(i), camera);
    }
}

}  // namespace Engine
