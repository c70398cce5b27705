// The world camera: orthographic, looking straight down −y at the x–z ground from its
// object's position, +z up the screen and +x to the right (its rig only moves it, so its
// rotation is not used). The orthographic size is half the visible height in world units on
// the design shape; on any other shape the camera shows at least the design shape's whole
// view (a taller screen sees more above and below, a wider one more at the sides). Screen
// points are frame pixels, origin top left, y down.
#pragma once

#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/Ray.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/Vertex.h"

namespace Engine {

class Scene;
class Transform;

class Camera : public Component {
public:
    float OrthographicSize() const { return _orthographicSize; }
    // Sizes at or below zero are refused (the view would fold over).
    void SetOrthographicSize(float size);
    // The frame the camera draws into, in pixels; the renderer sets it every frame.
    void SetScreenSize(int width, int height);
    int ScreenWidth() const { return _screenWidth; }
    int ScreenHeight() const { return _screenHeight; }
    float Aspect() const;  // width / height
    // The shape (width / height) whose whole view every screen keeps; 0 (the default) keeps
    // the orthographic size as the visible half-height on every shape.
    void SetDesignAspect(float aspect);
    float DesignAspect() const { return _designAspect; }
    // Half the visible height and width in world units on the current screen.
    float VisibleHalfHeight() const;
    float VisibleHalfWidth() const;
    float PixelsPerUnit() const;
    // The main camera sees the world for taps and drawing; the first live main one wins.
    bool IsMain() const { return _main; }
    void SetMain(bool main) { _main = main; }

    // x, y: the screen point; z: how far below the camera the point lies (world units).
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // The world point under a screen point, `depth` units below the camera.
    Vector3 ScreenToWorldPoint(const Vector2& screen, float depth = 0.0f) const;
    // The ray from the camera's plane through a screen point, straight down.
    Ray ScreenPointToRay(const Vector2& screen) const;
    // A quad's corners, given in `transform`'s local space, as frame vertices of one colour
    // with the texture coordinates `uv`.
    std::array<Vertex, 4> ProjectQuad(const Transform& transform, const Vector3 (&local)[4],
                                      const Vector2 (&uv)[4], Rgba color) const;

    // The camera that sees the world: the first live camera marked main, else the first live
    // one, in hierarchy order; null when there is none.
    static Camera* FindMain(const Scene& scene);

private:
    float _orthographicSize = 5.0f;
    float _designAspect = 0.0f;
    int _screenWidth = 1080;
    int _screenHeight = 1920;
    bool _main = true;
};

}  // namespace Engine
