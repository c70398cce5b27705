// When the game's pictures are painted once frames are drawn: at each frame's draw, before the
// renderers, the pictures of every sprite on screen (and of the interface) are handed out,
// painted or read back from the kept file if they are not yet; then, within a few
// milliseconds a frame, the rest are painted in turn, so the first frame shows the world
// without waiting for all of them and a picture is never missing where it can be seen. Once
// all are painted, the pictures painted in this run are compressed a few at a time and the
// kept file is written, so the next start reads them instead.
#pragma once

#include <set>

#include "engine/IFrameHook.h"

namespace Art {
class SpriteLibrary;
}

namespace Engine {
class Camera;
class EngineContext;
class GameObject;
class IRenderer;
class SpriteRenderer;
}  // namespace Engine

namespace Scene {

class SceneArt;

class ArtSchedule final : public Engine::IFrameHook {
public:
    // Painting and compressing after the first frame stop once a frame has spent this long.
    static constexpr double STEP_BUDGET_MS = 4.0;

    // Does nothing until started.
    void Start(Engine::EngineContext& context, Engine::IRenderer& renderer, SceneArt& art,
               Art::SpriteLibrary& sprites);
    void RunFrameStage(Engine::FrameStage stage) override;
    // Every picture asked for is painted and everything painted is kept.
    bool Done() const;

private:
    void Gather(const Engine::GameObject& object, const Engine::Camera& camera);

    Engine::EngineContext* _context = nullptr;
    Engine::IRenderer* _renderer = nullptr;
    SceneArt* _art = nullptr;
    Art::SpriteLibrary* _sprites = nullptr;
    std::set<const Engine::SpriteRenderer*> _shown;  // this frame's, kept to reuse its nodes
    float _width = 0.0f;
    float _height = 0.0f;
};

}  // namespace Scene
