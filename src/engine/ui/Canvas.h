// The top of an interface: a portrait reference of 1080 × 1920 canvas units scaled to fit the
// frame whole: matched to the width on a shape as narrow as the reference or narrower (a
// taller screen shows more canvas height), to the height on a wider one (a landscape window
// shows more canvas width), never black bars. Children with a
// RectTransform are its elements; they draw in hierarchy order, later ones on top, and a
// canvas later among the scene's objects draws over an earlier one.
#pragma once

#include "engine/Component.h"
#include "engine/Vector2.h"
#include "engine/ui/Rect.h"

namespace Engine::UI {

class Canvas : public Component {
public:
    static constexpr float REFERENCE_WIDTH = 1080.0f;
    static constexpr float REFERENCE_HEIGHT = 1920.0f;

    // Screen insets kept clear of notches and rounded corners, in frame pixels.
    struct Insets {
        float left = 0.0f;
        float top = 0.0f;
        float right = 0.0f;
        float bottom = 0.0f;
    };

    // The frame drawn into, in pixels; the interface renderer sets it every frame, and whoever
    // builds the scene sets it once so the first frame's taps already land right.
    void SetScreenSize(int width, int height);
    int ScreenWidth() const { return _screenWidth; }
    int ScreenHeight() const { return _screenHeight; }
    // Frame pixels per canvas unit.
    float Scale() const;
    // The whole canvas: x, y at 0, the screen's width and height in canvas units (at least
    // 1080 × 1920).
    Rect CanvasArea() const;

    void SetSafeInsets(const Insets& insets) { _insets = insets; }
    const Insets& SafeInsets() const { return _insets; }
    // The canvas area without the safe insets, in canvas units.
    Rect SafeArea() const;

    // Canvas units (y up) to frame pixels (y down) and back.
    Vector2 CanvasToScreen(const Vector2& canvasPoint) const;
    Vector2 ScreenToCanvas(const Vector2& screenPoint) const;
    // A canvas rectangle in frame pixels: x, y its top-left corner.
    Rect CanvasToScreen(const Rect& canvasRect) const;

    // False for a canvas nested in another: it only groups, the outer one draws it.
    bool IsRootCanvas() const;

protected:
    // Gives the canvas object its RectTransform when it has none.
    void Awake() override;

private:
    int _screenWidth = static_cast<int>(REFERENCE_WIDTH);
    int _screenHeight = static_cast<int>(REFERENCE_HEIGHT);
    Insets _insets;
};

}  // namespace Engine::UI
