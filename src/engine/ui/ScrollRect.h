// A vertical scroll view: a finger drags the content up and down inside the viewport (the
// element itself unless set; give it a RectMask to clip), and on release it glides on and
// slows down. The content never leaves the viewport's span: it stops at the top and bottom
// edges, and content shorter than the viewport stays at its top. The content's parent is taken
// to be unscaled: canvas units and the content's anchored units are the same.
#pragma once

#include "engine/Component.h"
#include "engine/Vector2.h"
#include "engine/ui/DragTarget.h"

namespace Engine::UI {

class RectTransform;

class ScrollRect : public Component, public DragTarget {
public:
    // The share of its speed the content keeps after one second of gliding.
    static constexpr float DECELERATION_RATE = 0.135f;
    // Below this speed (canvas units a second) the glide stops.
    static constexpr float STOP_SPEED = 1.0f;

    void SetContent(RectTransform* content) { _content = content; }
    RectTransform* Content() const { return _content; }
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    RectTransform* Viewport() const;
    void SetInertia(bool inertia) { _inertia = inertia; }

    // Canvas units a second, positive upwards (the content moving up the screen).
    float Velocity() const { return _velocity; }
    // Ends any gliding at once; the content stays where it is.
    void StopMovement() { _velocity = 0.0f; }
    bool IsDragging() const { return _dragging; }

    // 1 with the content's top at the viewport's top, 0 with its bottom at the bottom.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    // Moves the content back inside the viewport's span now (also done every frame).
    void Clamp();

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    // How far the content must move up (canvas units) to lie inside the viewport's span.
    float Overshoot() const;
    void MoveContent(float deltaY);

    RectTransform* _content = nullptr;
    RectTransform* _viewport = nullptr;
    bool _inertia = true;
    bool _dragging = false;
    float _velocity = 0.0f;
    float _dragStartContentY = 0.0f;
    float _dragStartPointerY = 0.0f;
    float _previousContentY = 0.0f;
    bool _hasPrevious = false;
};

}  // namespace Engine::UI
