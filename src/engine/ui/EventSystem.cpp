// EventSystem: hit tests over the canvases and the press / drag / click routing per finger.
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DragTarget.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/UiTraversal.h"

namespace Engine::UI {

namespace {

// Routes each finger's touches to the controls under it and tells the world which touches belong
// to the interface. On the input stage every touch is matched to a Pointer record: Begin makes it
// from a hit test and picks the press and drag targets, Move may turn the press into a drag, and
// End finishes both and decides on a click. Targets are held as raw pointers beside weak life
// tokens, because handlers may destroy controls between events, so they are fetched through
// LivePress and LiveDrag before use.
bool IsLive(const Component* component) {
    return component != nullptr && component->IsActiveAndEnabled();
}

}  // namespace

EventSystem::EventSystem(EngineContext& context, Input& input) : _context(context), _input(input) {
    // Input holds this pointer until the destructor clears it, so the Input must outlive this
    // object.
    _input.SetInterfaceHitTest(this);
}

EventSystem::~EventSystem() {
    _input.SetInterfaceHitTest(nullptr);
}

void EventSystem::RunFrameStage(FrameStage stage) {
    if (stage == FrameStage::Input) {
        ProcessTouches();
    }
}

void EventSystem::ProcessTouches() {
    const std::vector<Touch>& touches = _input.Touches();
    for (const Touch& touch : touches) {
        Pointer* pointer = Find(touch.fingerId);
        switch (touch.phase) {
            case TouchPhase::Began:
                // A second Began for a finger already tracked is ignored, so its first press stays
                // in force.
                if (pointer == nullptr) {
                    Begin(touch.fingerId, touch.position);
                }
                break;
            case TouchPhase::Moved:
                if (pointer != nullptr) {
                    Move(*pointer, touch.position);
                }
                break;
            case TouchPhase::Stationary:
                break;
            case TouchPhase::Ended:
            case TouchPhase::Cancelled:
                if (pointer != nullptr) {
                    End(*pointer, touch.position, touch.phase == TouchPhase::Cancelled);
                }
                break;
        }
    }
    // Fingers that ended, or vanished from the list, are forgotten.
    std::erase_if(_pointers, [&touches](const Pointer& pointer) {
        // Records go only after all touches are routed, so FingerStartedOnInterface still answers
        // for a lifting finger while its handlers run.
        const auto touch = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) {
            return t.fingerId == pointer.finger;
        });
        return touch == touches.end() || touch->phase == TouchPhase::Ended ||
               touch->phase == TouchPhase::Cancelled;
    });
}

EventSystem::Hit EventSystem::Raycast(const Vector2& screenPosition) const {
    Hit hit;
    UiTraversal::ForEachCanvas(_context.GetScene(), [&](Canvas& canvas) {
        // Converted anew for each canvas, since the scale belongs to the canvas.
        const Vector2 point = canvas.ScreenToCanvas(screenPosition);
        UiTraversal::Walk(canvas, [&](const ElementState& state) {
            if (!state.blocksRaycasts) {
                // Returning false skips the children too, so a group that lets taps through does
                // so for its whole subtree.
                return false;
            }
            if (state.clip && !state.clip->Contains(point)) {
                return false;  // clips only shrink further down
            }
            if (!state.canvasRect.Contains(point)) {
                return true;  // children may stick out of their parent
            }
            for (std::size_t i = 0; i < state.object->ComponentCount(); ++i) {
                auto* graphic = dynamic_cast<Graphic*>(&state.object->ComponentAt(i));
                if (graphic != nullptr && graphic->IsActiveAndEnabled() &&
                    graphic->RaycastTarget()) {
                    // A later hit overwrites an earlier one, so the last element visited wins. The
                    // break leaves only the component loop, as one graphic is enough to hit the
                    // object.
                    hit = {graphic, state.object, &canvas};
                    break;
                }
            }
            return true;
        });
    });
    return hit;
}

bool EventSystem::IsOverInterface(const Vector2& screenPosition) const {
    // The fingers are matched through this frame's touch list, so the answer holds whether
    // the world asks before or after the touches were routed.
    for (const Touch& touch : _input.Touches()) {
        // Matches by exact position, so the caller has to pass a touch's own coordinates. A finger
        // that began on the interface still counts after sliding off it.
        if (touch.position == screenPosition && FingerStartedOnInterface(touch.fingerId)) {
            return true;
        }
    }
    return Raycast(screenPosition).graphic != nullptr;
}

bool EventSystem::FingerStartedOnInterface(std::int64_t fingerId) const {
    for (const Pointer& pointer : _pointers) {
        if (pointer.finger == fingerId) {
            return pointer.onInterface;
        }
    }
    // An untracked finger gives false, which lets IsOverInterface fall back to a hit test for a
    // touch not yet routed.
    return false;
}

EventSystem::Pointer* EventSystem::Find(std::int64_t finger) {
    for (Pointer& pointer : _pointers) {
        if (pointer.finger == finger) {
            return &pointer;
        }
    }
    return nullptr;
}

PointerTarget* EventSystem::PressTargetAbove(GameObject* object) {
    // Climbs from the hit object to the nearest enabled target, passing over disabled ones. The
    // canvas object itself is still searched before the climb stops there.
    for (; object != nullptr; object = object->Parent()) {
        for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
            Component& component = object->ComponentAt(i);
            auto* target = dynamic_cast<PointerTarget*>(&component);
            if (target != nullptr && component.IsActiveAndEnabled()) {
                return target;
            }
        }
        if (object->GetComponent<Canvas>() != nullptr) {
            break;
        }
    }
    return nullptr;
}

DragTarget* EventSystem::DragTargetAbove(GameObject* object) {
    // The same climb as for presses but run separately, so a button inside a scroll view can yield
    // the button as press and the scroll view as drag.
    for (; object != nullptr; object = object->Parent()) {
        for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
            Component& component = object->ComponentAt(i);
            auto* target = dynamic_cast<DragTarget*>(&component);
            if (target != nullptr && component.IsActiveAndEnabled()) {
                return target;
            }
        }
        if (object->GetComponent<Canvas>() != nullptr) {
            break;
        }
    }
    return nullptr;
}

PointerTarget* EventSystem::LivePress(const Pointer& pointer) const {
    // The token is checked first because casting a pointer to a destroyed control would be
    // undefined behaviour.
    if (pointer.pressLife.expired()) {
        return nullptr;
    }
    // The cast crosses from the target interface to its Component side. A control that has been
    // disabled counts as gone, just like a destroyed one.
    return IsLive(dynamic_cast<const Component*>(pointer.press)) ? pointer.press : nullptr;
}

DragTarget* EventSystem::LiveDrag(const Pointer& pointer) const {
    if (pointer.dragLife.expired()) {
        return nullptr;
    }
    return IsLive(dynamic_cast<const Component*>(pointer.drag)) ? pointer.drag : nullptr;
}

void EventSystem::Begin(std::int64_t finger, const Vector2& position) {
    const Hit hit = Raycast(position);
    Pointer pointer;
    pointer.finger = finger;
    pointer.pressPosition = position;
    pointer.lastPosition = position;
    // Settled once at the press and kept for the whole touch, wherever the finger goes.
    pointer.onInterface = hit.graphic != nullptr;
    pointer.canvas = hit.canvas;
    if (hit.object != nullptr) {
        pointer.press = PressTargetAbove(hit.object);
        pointer.drag = DragTargetAbove(hit.object);
        if (pointer.press != nullptr) {
            pointer.pressLife = pointer.press->PressLife();
        }
        if (pointer.drag != nullptr) {
            pointer.dragLife = pointer.drag->DragLife();
        }
    }
    // Stored before the handler runs, so a query made from OnPointerDown already knows this
    // finger.
    _pointers.push_back(pointer);
    if (PointerTarget* press = LivePress(pointer)) {
        PointerEventData data{finger, position, position, {}, hit.canvas};
        press->OnPointerDown(data);
    }
}

void EventSystem::Move(Pointer& pointer, const Vector2& position) {
    // The delta is taken before lastPosition moves on, so it covers this step only.
    PointerEventData data{pointer.finger, position, pointer.pressPosition,
                          position - pointer.lastPosition, pointer.canvas};
    pointer.lastPosition = position;
    if (!pointer.dragging) {
        const float scale = pointer.canvas != nullptr ? pointer.canvas->Scale() : 1.0f;
        // The threshold is in canvas units, and the scale turns it into frame pixels: at scale 0.5
        // half as many pixels are enough. Distance is measured from the press, so many small steps
        // add up.
        if (Vector2::Distance(position, pointer.pressPosition) < DRAG_THRESHOLD * scale) {
            return;
        }
        DragTarget* drag = LiveDrag(pointer);
        // With nothing to drag the touch remains a press, and can still click however far it
        // strays before returning.
        if (drag == nullptr) {
            return;
        }
        pointer.dragging = true;
        // A drag taken by another control (a scroll view around a button) ends the press:
        // the button pops back up and will not be clicked.
        PointerTarget* press = LivePress(pointer);
        // A control that is both press and drag target keeps its press, so it can still be clicked
        // after a drag.
        if (press != nullptr && dynamic_cast<DragTarget*>(press) != drag) {
            press->OnPointerUp(data);
            // With the press cleared, End sends this control neither a second OnPointerUp nor a
            // click.
            pointer.press = nullptr;
            pointer.pressLife.reset();
        }
        drag->OnBeginDrag(data);
    }
    // Looked up again because OnBeginDrag may have destroyed or disabled the control. The move
    // that crosses the threshold reaches OnDrag as well, with the same data.
    if (DragTarget* drag = LiveDrag(pointer)) {
        drag->OnDrag(data);
    }
}

void EventSystem::End(Pointer& pointer, const Vector2& position, bool cancelled) {
    PointerEventData data{pointer.finger, position, pointer.pressPosition,
                          position - pointer.lastPosition, pointer.canvas};
    pointer.lastPosition = position;
    if (pointer.dragging) {
        // The drag ends before the press is released, so a control that takes both gets OnEndDrag
        // first.
        if (DragTarget* drag = LiveDrag(pointer)) {
            drag->OnEndDrag(data);
        }
    }
    PointerTarget* press = LivePress(pointer);
    if (press == nullptr) {
        return;
    }
    // Sent for cancelled touches as well, so the control does not stay pressed. Only the click is
    // withheld.
    press->OnPointerUp(data);
    if (cancelled) {
        return;
    }
    // A click needs the finger to lift over the control it pressed.
    const Hit hit = Raycast(position);
    // The climb from the hit object lets a lift over a button's label count as one over the
    // button. LivePress is asked again because OnPointerUp may have destroyed or disabled the
    // control.
    if (hit.object != nullptr && PressTargetAbove(hit.object) == press && LivePress(pointer)) {
        press->OnPointerClick(data);
    }
}

}  // namespace Engine::UI
