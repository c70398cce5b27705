// PointerDispatcher: press and release notifications for colliders.
#include "engine/PointerDispatcher.h"

#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/IPointerHandler.h"
#include "engine/IRenderer.h"
#include "engine/Input.h"

namespace Engine {

// Turns the pointer's down and up changes into a pressed flag on a collider and calls to the
// handlers on its object. A press casts a ray from the main camera to choose the collider; a
// release casts none and looks for the colliders whose flag is set. Both work on a list gathered
// afresh from the scene's roots, so no collider pointer from an earlier frame is used. The flag on
// the collider is what links a press to its later release.
PointerDispatcher::PointerDispatcher(EngineContext& context, const Input& input,
                                     const IRenderer* screen)
    : _context(context), _input(input), _screen(screen) {}

void PointerDispatcher::RunFrameStage(FrameStage stage) {
    if (stage != FrameStage::Input) {
        return;
    }
    // Releases come before presses, so if both fall in one frame the old press is cleared before a
    // new one is set.
    if (_input.PointerWentUp()) {
        CollectColliders();
        for (Collider* collider : _colliders) {
            // Going by the flag and not by position means a finger that slid off the collider
            // still releases it.
            if (collider->Pressed()) {
                collider->SetPressed(false);
                Tell(*collider, false);
            }
        }
    }
    if (_input.PointerWentDown()) {
        if (Collider* hit = ColliderUnderPointer()) {
            hit->SetPressed(true);
            Tell(*hit, true);
        }
    }
}

Collider* PointerDispatcher::ColliderUnderPointer() {
    Camera* camera = Camera::FindMain(_context.GetScene());
    if (camera == nullptr) {
        return nullptr;
    }
    if (_screen != nullptr) {
        camera->SetScreenSize(_screen->OutputWidth(), _screen->OutputHeight());
    }
    const Ray ray = camera->ScreenPointToRay(_input.PointerPosition());
    CollectColliders();
    Collider* best = nullptr;
    float bestDistance = 0.0f;
    for (Collider* collider : _colliders) {
        RaycastHit hit;
        if (collider->Raycast(ray, hit, MAX_DISTANCE) &&
            (best == nullptr || hit.distance <= bestDistance)) {
            best = collider;
            bestDistance = hit.distance;
        }
    }
    return best;
}

void PointerDispatcher::CollectColliders() {
    _colliders.clear();
    const Scene& scene = _context.GetScene();
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        scene.Root(i).GetComponentsInChildren<Collider>(_colliders);
    }
}

void PointerDispatcher::Tell(const Collider& collider, bool down) {
    // Handlers may add components or destroy objects: collect them first.
    std::vector<IPointerHandler*> handlers;
    const GameObject& object = collider.GetGameObject();
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        // The cast yields null for components that are not pointer handlers.
        if (auto* handler = dynamic_cast<IPointerHandler*>(&object.ComponentAt(i))) {
            handlers.push_back(handler);
        }
    }
    for (IPointerHandler* handler : handlers) {
        if (down) {
            handler->OnPointerDown();
        } else {
            handler->OnPointerUp();
        }
    }
}

}  // namespace Engine
