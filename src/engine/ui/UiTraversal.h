// A walk over the live elements of the interface in drawing order (hierarchy order, canvases
// in scene order), with what each element inherits from above: its rectangle on the canvas,
// the groups' alpha, whether taps may reach it, and the clip of the scroll views around it.
// Layouts are applied on the way down, so every rectangle seen is up to date.
#pragma once

#include <functional>
#include <optional>

#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Engine::UI {

class Canvas;

struct ElementState {
    GameObject* object = nullptr;
    RectTransform* rect = nullptr;
    const Canvas* canvas = nullptr;
    Rect layout;       // in the parent's space
    Affine2 toCanvas;  // the element's own space (its children's parent space) to the canvas
    Rect canvasRect;   // the element as drawn, on the canvas
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool interactable = true;
    std::optional<Rect> clip;  // on the canvas; none: unclipped
};

class UiTraversal {
public:
    // Called for each element before its children; returning false skips the children.
    using Visitor = std::function<bool(const ElementState&)>;

    // Every root canvas that is active, in scene order.
    static void ForEachCanvas(const Scene& scene, const std::function<void(Canvas&)>& action);
    // The canvas's elements, the canvas object itself first.
    static void Walk(Canvas& canvas, const Visitor& visit);
    // Applies the layouts at and below `root` now (a forced rebuild).
    static void ApplyLayouts(RectTransform& root);

private:
    static void Visit(GameObject& object, const ElementState& parent, const Visitor& visit);
    static void FindCanvases(GameObject& object, const std::function<void(Canvas&)>& action);
};

}  // namespace Engine::UI
