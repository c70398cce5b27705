// Where an interface element sits: anchors in its parent's rectangle, a pivot, the pivot's
// position from the anchors and the size beyond them, all in canvas units (y up). The object's
// Transform scale (x, y) scales the element and its children about the pivot, so scale tweens
// act on interface elements as on sprites.
#pragma once

#include "engine/Component.h"
#include "engine/Vector2.h"
#include "engine/ui/Rect.h"

namespace Engine::UI {

class Canvas;

// Canvas-space mapping of an element's local space: canvas = local * scale + offset.
struct Affine2 {
    Vector2 scale{1.0f, 1.0f};
    Vector2 offset{0.0f, 0.0f};

    Vector2 Apply(const Vector2& p) const {
        return {p.x * scale.x + offset.x, p.y * scale.y + offset.y};
    }
    Rect Apply(const Rect& r) const;
    // This mapping after `inner` (inner's space to this one's, then on to the canvas).
    Affine2 Then(const Affine2& inner) const;
};

class RectTransform : public Component {
public:
    const Vector2& AnchorMin() const { return _anchorMin; }
    const Vector2& AnchorMax() const { return _anchorMax; }
    void SetAnchorMin(const Vector2& anchor) { _anchorMin = anchor; }
    void SetAnchorMax(const Vector2& anchor) { _anchorMax = anchor; }
    // Both anchors at one point of the parent ((0.5, 0.5) its centre, (0, 1) its top left).
    void SetAnchor(const Vector2& anchor);
    // Anchors at the parent's corners and no extra size: the element fills its parent.
    void Stretch();
    const Vector2& Pivot() const { return _pivot; }
    void SetPivot(const Vector2& pivot) { _pivot = pivot; }
    // The pivot's position relative to the anchors' reference point (the point the pivot
    // would have with no offset).
    const Vector2& AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(const Vector2& position) { _anchoredPosition = position; }
    // The size beyond the anchors' span: the whole size when both anchors coincide.
    const Vector2& SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(const Vector2& size) { _sizeDelta = size; }
    // Sets the size along an axis whatever the anchors' span (0 horizontal, 1 vertical).
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Anchors, pivot, position and size in one call (a common way to place a child).
    void Place(const Vector2& anchor, const Vector2& pivot, const Vector2& position,
               const Vector2& size);

    // A pressed button shrinks a little; this multiplies the Transform's scale when drawn
    // and hit-tested, so a control's look never fights a tween of the Transform.
    float StateScale() const { return _stateScale; }
    void SetStateScale(float scale) { _stateScale = scale; }

    // The element's rectangle in its parent's space given the parent's rectangle there.
    Rect LayoutRect(const Rect& parentRect) const;
    // The rectangle's size with the current parent (walks up the hierarchy).
    Vector2 Size() const;
    // How this element's local space maps into its parent's (the scale about the pivot).
    Affine2 LocalToParent(const Rect& layoutRect) const;

    // The element's rectangle on its canvas, scale included (walks up the hierarchy); the
    // canvas's own rectangle for the canvas object. Empty without a canvas above.
    Rect CanvasRect() const;
    // The canvas this element is drawn on (the nearest above or on it), or null.
    Canvas* GetCanvas() const;
    // The pivot's position on the canvas, and a move of the element that puts it at `point`.
    Vector2 CanvasPosition() const;
    void SetCanvasPosition(const Vector2& point);

    // The RectTransform of the parent object, or null.
    RectTransform* ParentRect() const;

    // The rectangle and the canvas mapping of the element's own space, found by walking up.
    // False when there is no canvas above.
    bool Resolve(Rect& layoutRect, Affine2& parentToCanvas) const;

private:
    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition{0.0f, 0.0f};
    Vector2 _sizeDelta{100.0f, 100.0f};
    float _stateScale = 1.0f;
};

}  // namespace Engine::UI
