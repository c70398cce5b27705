// The input stage of the frame: when the pointer (touch 0, or the mouse) goes down, the
// nearest live collider under it, seen from the main camera, is pressed and every pointer
// handler on its object hears OnPointerDown; when that pointer comes up, the same object's
// handlers hear OnPointerUp. Interface elements do not block this; the handlers ask.
#pragma once

#include <vector>

#include "engine/IFrameHook.h"

namespace Engine {

class Collider;
class EngineContext;
class IRenderer;
class Input;

class PointerDispatcher : public IFrameHook {
public:
    // How far below the camera a tap can reach, world units.
    static constexpr float MAX_DISTANCE = 1000.0f;

    // `screen`, when given, sizes the camera before each ray (the draw stage does so too, but
    // only after the frame's input: without it a tap on the very first frame would be mapped
    // with the camera's default frame size).
    PointerDispatcher(EngineContext& context, const Input& input,
                      const IRenderer* screen = nullptr);

    void RunFrameStage(FrameStage stage) override;

    // The collider the pointer is over now (nearest; on equal distance the later one in the
    // hierarchy, which draws on top); null over empty space or without a camera.
    Collider* ColliderUnderPointer();

private:
    void CollectColliders();
    static void Tell(const Collider& collider, bool down);

    EngineContext& _context;
    const Input& _input;
    const IRenderer* _screen;
    std::vector<Collider*> _colliders;  // scratch
};

}  // namespace Engine
