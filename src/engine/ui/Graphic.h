// The base of everything an interface element draws (images, labels): a colour, whether taps
// stop on it, and how it adds its triangles to the frame. Needs a RectTransform on its object.
#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vertex.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

class UiMesh;
struct DrawContext;

class Graphic : public Component {
public:
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    // A control's look (pressed, disabled) multiplied into the colour; white when idle.
    const Color& StateTint() const { return _stateTint; }
    void SetStateTint(const Color& tint) { _stateTint = tint; }
    // Whether a finger over this graphic counts as over the interface and can press it.
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    RectTransform& GetRectTransform() const;

    // Adds the graphic's triangles: `layout` is its rectangle in its parent's space and
    // `toCanvas` maps that space onto the canvas; `alpha` comes from the groups above.
    virtual void Populate(UiMesh& mesh, const Rect& layout, const Affine2& toCanvas, float alpha,
                          const DrawContext& context) = 0;

protected:
    // The colour to draw with: own colour × state tint, alpha × `alpha`, as vertex bytes.
    Rgba DrawColor(float alpha) const;

private:
    Color _color = Color::White();
    Color _stateTint = Color::White();
    bool _raycastTarget = true;
    mutable RectTransform* _rect = nullptr;
};

}  // namespace Engine::UI
