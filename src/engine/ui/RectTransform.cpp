// RectTransform: anchors, pivot and scale worked out against the parent's rectangle.
#include "engine/ui/RectTransform.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SafeAreaFitter.h"

namespace Engine::UI {

// Works out an element's rectangle and its mapping to the canvas on demand from anchors, pivot,
// size and scale; no result is cached. Resolve climbs by recursion to the root canvas, and on the
// way back each level turns its parent's rectangle into its own with LayoutRect and adds the
// parent's scale to the mapping. Size, CanvasRect and the canvas position methods start from
// Resolve, so each call walks up the hierarchy and sees changes made just before it.
Rect Affine2::Apply(const Rect& r) const {
    const Vector2 a = Apply(Vector2{r.x, r.y});
    const Vector2 b = Apply(Vector2{r.x + r.width, r.y + r.height});
    // A negative scale swaps the two corners, so the smaller one is picked per axis and width and
    // height stay non-negative.
    const float left = a.x < b.x ? a.x : b.x;
    const float bottom = a.y < b.y ? a.y : b.y;
    const float w = a.x < b.x ? b.x - a.x : a.x - b.x;
    const float h = a.y < b.y ? b.y - a.y : a.y - b.y;
    return {left, bottom, w, h};
}

Affine2 Affine2::Then(const Affine2& inner) const {
    return {{scale.x * inner.scale.x, scale.y * inner.scale.y},
            {inner.offset.x * scale.x + offset.x, inner.offset.y * scale.y + offset.y}};
}

void RectTransform::SetAnchor(const Vector2& anchor) {
    _anchorMin = anchor;
    _anchorMax = anchor;
}

void RectTransform::Stretch() {
    _anchorMin = {0.0f, 0.0f};
    _anchorMax = {1.0f, 1.0f};
    _sizeDelta = {0.0f, 0.0f};
    _anchoredPosition = {0.0f, 0.0f};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const RectTransform* parent = ParentRect();
    // Without a parent rectangle the span counts as zero, and the size delta becomes the requested
    // size itself.
    const Vector2 parentSize = parent != nullptr ? parent->Size() : Vector2{};
    if (axis == 0) {
        // The inverse of the width in LayoutRect: in a parent 400 wide, anchors 0.25 and 0.75 span
        // 200, so a size of 300 stores 100. The delta is not updated when the parent is resized
        // later.
        _sizeDelta.x = size - parentSize.x * (_anchorMax.x - _anchorMin.x);
    } else {
        _sizeDelta.y = size - parentSize.y * (_anchorMax.y - _anchorMin.y);
    }
}

void RectTransform::Place(const Vector2& anchor, const Vector2& pivot, const Vector2& position,
                          const Vector2& size) {
    SetAnchor(anchor);
    _pivot = pivot;
    _anchoredPosition = position;
    _sizeDelta = size;
}

Rect RectTransform::LayoutRect(const Rect& parent) const {
    const float ax0 = parent.x + parent.width * _anchorMin.x;
    const float ax1 = parent.x + parent.width * _anchorMax.x;
    const float ay0 = parent.y + parent.height * _anchorMin.y;
    const float ay1 = parent.y + parent.height * _anchorMax.y;
    const float width = (ax1 - ax0) + _sizeDelta.x;
    const float height = (ay1 - ay0) + _sizeDelta.y;
    // The reference point lies at the pivot's share of the anchors' span. With a parent from 0 to
    // 400, anchors 0 and 1, size delta -20, pivot 0.5 and no offset, the width is 380, the pivot
    // sits at 200 and the left edge at 10.
    const float pivotX = ax0 + (ax1 - ax0) * _pivot.x + _anchoredPosition.x;
    const float pivotY = ay0 + (ay1 - ay0) * _pivot.y + _anchoredPosition.y;
    return {pivotX - width * _pivot.x, pivotY - height * _pivot.y, width, height};
}

Affine2 RectTransform::LocalToParent(const Rect& layout) const {
    const Vector3& scale3 = GetTransform().LocalScale();
    const Vector2 scale{scale3.x * _stateScale, scale3.y * _stateScale};
    // The pivot must stay put under the scale: a pivot at 50 with scale 0.9 gets offset 5, and 50
    // * 0.9 + 5 is 50 again.
    const Vector2 pivot{layout.x + layout.width * _pivot.x, layout.y + layout.height * _pivot.y};
    // p -> pivot + (p - pivot) * scale
    return {scale, {pivot.x - pivot.x * scale.x, pivot.y - pivot.y * scale.y}};
}

RectTransform* RectTransform::ParentRect() const {
    GameObject* parent = GetGameObject().Parent();
    return parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
}

bool RectTransform::Resolve(Rect& layout, Affine2& parentToCanvas) const {
    if (const Canvas* canvas = GetGameObject().GetComponent<Canvas>();
        canvas != nullptr && canvas->IsRootCanvas()) {
        // The recursion ends here. The root canvas takes its rectangle from the canvas area, not
        // from its own anchors, with an identity mapping.
        layout = canvas->CanvasArea();
        parentToCanvas = {};
        return true;
    }
    const RectTransform* parent = ParentRect();
    const GameObject* parentObject = GetGameObject().Parent();
    const Canvas* parentCanvas =
        parentObject != nullptr ? parentObject->GetComponent<Canvas>() : nullptr;
    Rect parentLayout;
    if (parent == nullptr) {
        // A canvas that has not woken yet has no RectTransform: its area stands in for it.
        if (parentCanvas == nullptr || !parentCanvas->IsRootCanvas()) {
            return false;
        }
        parentLayout = parentCanvas->CanvasArea();
        parentToCanvas = {};
    } else {
        Affine2 grandToCanvas;
        if (!parent->Resolve(parentLayout, grandToCanvas)) {
            return false;
        }
        // The parent's scale is applied first, then the mappings above it. This element's own
        // scale is not included, so CanvasRect adds it.
        parentToCanvas = grandToCanvas.Then(parent->LocalToParent(parentLayout));
    }
    layout = LayoutRect(parentLayout);
    // A safe-area child of the canvas is the safe area, even before a layout pass placed it.
    const SafeAreaFitter* fitter = GetGameObject().GetComponent<SafeAreaFitter>();
    if (fitter != nullptr && fitter->Enabled() && parentCanvas != nullptr &&
        parentCanvas->IsRootCanvas()) {
        layout = parentCanvas->SafeArea();
    }
    return true;
}

Vector2 RectTransform::Size() const {
    Rect layout;
    Affine2 toCanvas;
    if (Resolve(layout, toCanvas)) {
        return layout.Size();
    }
    return _sizeDelta;
}

Rect RectTransform::CanvasRect() const {
    Rect layout;
    Affine2 toCanvas;
    if (!Resolve(layout, toCanvas)) {
        return {};
    }
    return toCanvas.Then(LocalToParent(layout)).Apply(layout);
}

Canvas* RectTransform::GetCanvas() const {
    for (GameObject* object = &GetGameObject(); object != nullptr; object = object->Parent()) {
        if (Canvas* canvas = object->GetComponent<Canvas>()) {
            return canvas;
        }
    }
    return nullptr;
}

Vector2 RectTransform::CanvasPosition() const {
    Rect layout;
    Affine2 toCanvas;
    if (!Resolve(layout, toCanvas)) {
        return {};
    }
    // The element's own scale can be left out, because scaling about the pivot does not move the
    // pivot.
    return toCanvas.Apply(
        Vector2{layout.x + layout.width * _pivot.x, layout.y + layout.height * _pivot.y});
}

void RectTransform::SetCanvasPosition(const Vector2& point) {
    Rect layout;
    Affine2 toCanvas;
    if (!Resolve(layout, toCanvas) || toCanvas.scale.x == 0.0f || toCanvas.scale.y == 0.0f) {
        return;
    }
    const Vector2 current = CanvasPosition();
    // The anchored position is in the parent's units, so the canvas distance is divided by the
    // scale above: 30 canvas units at scale 2 change it by 15.
    _anchoredPosition.x += (point.x - current.x) / toCanvas.scale.x;
    _anchoredPosition.y += (point.y - current.y) / toCanvas.scale.y;
}

}  // namespace Engine::UI
