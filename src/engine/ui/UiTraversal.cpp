// UiTraversal: the top-down walk shared by drawing, hit tests, layout rebuilds and dumps.
#include "engine/ui/UiTraversal.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/SafeAreaFitter.h"

namespace Engine::UI {

namespace {

// Walks the active elements below a canvas from parent to child, deriving each element's state
// from a copy of its parent's, so siblings don't affect each other. The order within an element
// matters: its rectangle is worked out, its layout group is applied, the visitor is called, and
// then the children are entered, reading what the group has just set. A forced rebuild uses the
// same walk with a visitor that does nothing, since the walk itself applies the layouts. A
// disabled component counts as a missing one.
template <typename T>
T* Live(const GameObject& object) {
    T* component = object.GetComponent<T>();
    return component != nullptr && component->IsActiveAndEnabled() ? component : nullptr;
}

// Works out an element's state from its parent's and applies its own layout group.
ElementState Enter(GameObject& object, RectTransform& rect, const ElementState& parent) {
    ElementState state = parent;
    state.object = &object;
    state.rect = &rect;
    // True just for direct children of the canvas object. The fit comes before LayoutRect, so the
    // rectangle computed below already includes it.
    if (parent.object != nullptr && parent.object->GetComponent<Canvas>() == parent.canvas) {
        if (const SafeAreaFitter* fitter = Live<SafeAreaFitter>(object)) {
            fitter->Fit(*parent.canvas, rect);
        }
    }
    state.layout = rect.LayoutRect(parent.layout);
    state.toCanvas = parent.toCanvas.Then(rect.LocalToParent(state.layout));
    state.canvasRect = state.toCanvas.Apply(state.layout);
    if (const CanvasGroup* group = Live<CanvasGroup>(object)) {
        // Groups combine downwards: alpha 0.5 inside alpha 0.5 gives 0.25, and a group can't turn
        // back on the taps that one above it turned off.
        state.alpha *= group->Alpha();
        state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
        state.interactable = state.interactable && group->Interactable();
    }
    if (LayoutGroup* layout = Live<LayoutGroup>(object)) {
        layout->SetLayout(state.layout.Size());
    }
    return state;
}

}  // namespace

void UiTraversal::ForEachCanvas(const Scene& scene, const std::function<void(Canvas&)>& action) {
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        FindCanvases(scene.Root(i), action);
    }
}

void UiTraversal::FindCanvases(GameObject& object, const std::function<void(Canvas&)>& action) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    if (Canvas* canvas = Live<Canvas>(object)) {
        action(*canvas);
        // The search ends at a live canvas, so a canvas nested in it is not reported separately
        // but walked as one of its elements. A disabled canvas doesn't end the search, and those
        // below it are still found.
        return;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        FindCanvases(object.Child(i), action);
    }
}

void UiTraversal::Walk(Canvas& canvas, const Visitor& visit) {
    GameObject& object = canvas.GetGameObject();
    if (!object.ActiveInHierarchy()) {
        return;
    }
    ElementState state;
    state.object = &object;
    // Null when the canvas object has no RectTransform, so a visitor must not count on it for the
    // first element. The canvas area serves as its layout instead.
    state.rect = object.GetComponent<RectTransform>();
    state.canvas = &canvas;
    state.layout = canvas.CanvasArea();
    state.canvasRect = state.layout;
    if (const CanvasGroup* group = Live<CanvasGroup>(object)) {
        state.alpha = group->Alpha();
        state.blocksRaycasts = group->BlocksRaycasts();
        state.interactable = group->Interactable();
    }
    if (LayoutGroup* layout = Live<LayoutGroup>(object)) {
        layout->SetLayout(state.layout.Size());
    }
    if (!visit(state)) {
        return;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        Visit(object.Child(i), state, visit);
    }
}

void UiTraversal::Visit(GameObject& object, const ElementState& parent, const Visitor& visit) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    RectTransform* rect = object.GetComponent<RectTransform>();
    if (rect == nullptr) {
        return;  // not an interface element: neither it nor its children are drawn
    }
    ElementState state = Enter(object, *rect, parent);
    if (!visit(state)) {
        return;
    }
    // Done after the visit, so the mask's own graphics keep the outer clip and the new one reaches
    // just the children. Nested masks intersect: spans 0 to 100 and 50 to 200 leave 50 to 100.
    if (Live<RectMask>(object) != nullptr) {
        state.clip =
            state.clip ? Rect::Intersection(*state.clip, state.canvasRect) : state.canvasRect;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        Visit(object.Child(i), state, visit);
    }
}

void UiTraversal::ApplyLayouts(RectTransform& root) {
    Canvas* canvas = root.GetCanvas();
    if (canvas == nullptr) {
        return;
    }
    GameObject& object = root.GetGameObject();
    if (&object == &canvas->GetGameObject()) {
        Walk(*canvas, [](const ElementState&) { return true; });
        return;
    }
    // The walk starts partway down, so the parent's state is rebuilt here. Alpha, the tap flags
    // and the clip stay at their defaults, which is enough because the visitor ignores them.
    ElementState parent;
    parent.canvas = canvas;
    parent.object = object.Parent();
    parent.rect = root.ParentRect();
    if (parent.object == &canvas->GetGameObject()) {
        parent.layout = canvas->CanvasArea();  // whether or not the canvas woke yet
    } else {
        Affine2 grandToCanvas;
        // Resolve fills in the parent's layout and the transform of the space above it; the
        // parent's own step is added below. If it fails, no layout is applied.
        if (parent.rect == nullptr || !parent.rect->Resolve(parent.layout, grandToCanvas)) {
            return;
        }
        parent.toCanvas = grandToCanvas.Then(parent.rect->LocalToParent(parent.layout));
    }
    Visit(object, parent, [](const ElementState&) { return true; });
}

}  // namespace Engine::UI
