// Camera: the orthographic projection of the ground onto the screen.
#include "engine/Camera.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"

namespace Engine {

// Maps between world units and frame pixels through one scale, PixelsPerUnit, which comes from the
// visible height. Projection and its inverse both use that scale, with the camera's position at
// the screen's centre, so a point converted one way converts back. The size and screen setters
// ignore values at or below zero, which keeps them out of the divisions, and FindMain picks the
// camera to use.
void Camera::SetOrthographicSize(float size) {
    if (size > 0.0f) {
        _orthographicSize = size;
    }
}

// One bad dimension rejects both, so the last good pair stays.
void Camera::SetScreenSize(int width, int height) {
    if (width > 0 && height > 0) {
        _screenWidth = width;
        _screenHeight = height;
    }
}

float Camera::Aspect() const {
    return static_cast<float>(_screenWidth) / static_cast<float>(_screenHeight);
}

void Camera::SetDesignAspect(float aspect) {
    _designAspect = aspect > 0.0f ? aspect : 0.0f;
}

float Camera::VisibleHalfHeight() const {
    // Narrower than the design shape: the design width stays in view, so more height shows.
    const float aspect = Aspect();
    // With size 5 and design shape 0.5, a 0.4 screen gives 5 × 0.5 / 0.4 = 6.25, and half the
    // width stays 2.5. No screen is narrower than a design shape of 0, so the plain size holds
    // then.
    return aspect < _designAspect ? _orthographicSize * _designAspect / aspect : _orthographicSize;
}

float Camera::VisibleHalfWidth() const {
    return VisibleHalfHeight() * Aspect();
}

float Camera::PixelsPerUnit() const {
    return static_cast<float>(_screenHeight) / (2.0f * VisibleHalfHeight());
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 eye = GetTransform().Position();
    const float ppu = PixelsPerUnit();
    const float x = static_cast<float>(_screenWidth) * 0.5f + (world.x - eye.x) * ppu;
    // Subtracted because screen y grows downwards: at 192 pixels per unit on 1080 × 1920, one unit
    // right and up of the camera lands at (732, 768).
    const float y = static_cast<float>(_screenHeight) * 0.5f - (world.z - eye.z) * ppu;
    return {x, y, eye.y - world.y};
}

std::array<Vertex, 4> Camera::ProjectQuad(const Transform& transform, const Vector3 (&local)[4],
                                          const Vector2 (&uv)[4], Rgba color) const {
    std::array<Vertex, 4> corners;
    for (std::size_t i = 0; i < 4; ++i) {
        const Vector3 screen = WorldToScreenPoint(transform.TransformPoint(local[i]));
        corners[i] = {{screen.x, screen.y}, color, uv[i]};
    }
    return corners;
}

Vector3 Camera::ScreenToWorldPoint(const Vector2& screen, float depth) const {
    const Vector3 eye = GetTransform().Position();
    const float ppu = PixelsPerUnit();
    const float x = eye.x + (screen.x - static_cast<float>(_screenWidth) * 0.5f) / ppu;
    const float z = eye.z - (screen.y - static_cast<float>(_screenHeight) * 0.5f) / ppu;
    return {x, eye.y - depth, z};
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    return {ScreenToWorldPoint(screen, 0.0f), {0.0f, -1.0f, 0.0f}};
}

Camera* Camera::FindMain(const Scene& scene) {
    std::vector<Camera*> cameras;
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        scene.Root(i).GetComponentsInChildren<Camera>(cameras);
    }
    Camera* first = nullptr;
    for (Camera* camera : cameras) {
        if (!camera->IsActiveAndEnabled()) {
            continue;
        }
        // A live main camera ends the search at once, even when a live unmarked one came earlier;
        // that one is only the fallback.
        if (camera->IsMain()) {
            return camera;
        }
        if (first == nullptr) {
            first = camera;
        }
    }
    return first;
}

}  // namespace Engine
