// InterfaceCommands: element lookup, the touch, and the report of what it reached.
#include "engine/ui/InterfaceCommands.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace Engine::UI {

namespace {

// Operates controls by path with a simulated touch. A command looks the element up and checks it
// through Touchable, works out a screen point, and passes it to TapAt, which notes what lies there
// and then pushes finger down and finger up with one frame run after each. Events and frames go
// through the two callbacks given to the constructor, so after a touch the control's state can be
// read back at once. Failures come back as a message in the result, not as exceptions of this
// code's own.
bool IsAtOrBelow(const GameObject* object, const GameObject& top) {
    for (; object != nullptr; object = object->Parent()) {
        if (object == &top) {
            return true;
        }
    }
    return false;
}

}  // namespace

InterfaceCommands::InterfaceCommands(const Scene& scene, const EventSystem& events, PushEvent push,
                                     RunFrame frame)
    : _scene(scene), _events(events), _push(std::move(push)), _frame(std::move(frame)) {}

// Null passes down the chain, so an unknown path, an object without a RectTransform and an element
// without a canvas all end as nullopt. Unlike Touchable, it does not ask whether the element is
// active.
std::optional<Rect> InterfaceCommands::ScreenRect(std::string_view path) const {
    const GameObject* object = _scene.Find(path);
    const RectTransform* rect = object != nullptr ? object->GetComponent<RectTransform>() : nullptr;
    const Canvas* canvas = rect != nullptr ? rect->GetCanvas() : nullptr;
    if (canvas == nullptr) {
        return std::nullopt;
    }
    return canvas->CanvasToScreen(rect->CanvasRect());
}

// Sets `error` only when it returns null. A returned object has a RectTransform with a canvas, and
// the callers dereference both without checking again.
const GameObject* InterfaceCommands::Touchable(std::string_view path, std::string& error) const {
    const GameObject* object = _scene.Find(path);
    if (object == nullptr) {
        error = fmt::format("no object at \"{}\"", path);
        return nullptr;
    }
    const RectTransform* rect = object->GetComponent<RectTransform>();
    if (rect == nullptr || rect->GetCanvas() == nullptr) {
        error = fmt::format("\"{}\" is not an interface element", path);
        return nullptr;
    }
    if (!object->ActiveInHierarchy()) {
        error = fmt::format("\"{}\" is not shown", path);
        return nullptr;
    }
    return object;
}

// `target` must have passed Touchable. `ok` tells only where the touch landed, not whether a
// control changed.
InterfaceCommands::Result InterfaceCommands::TapAt(const GameObject& target, const Vector2& point) {
    Result result;
    const Canvas* canvas = target.GetComponent<RectTransform>()->GetCanvas();
    // The right and bottom edges count as outside: on a screen 1280 wide, x = 1279.5 is accepted
    // and 1280 is refused. Refusal comes before any event is pushed or frame run.
    if (point.x < 0.0f || point.y < 0.0f || point.x >= static_cast<float>(canvas->ScreenWidth()) ||
        point.y >= static_cast<float>(canvas->ScreenHeight())) {
        result.message = fmt::format("\"{}\" is off the screen at ({:.1f}, {:.1f})", target.Path(),
                                     point.x, point.y);
        return result;
    }
    // Looked up before the frames run, because the tap itself may change what lies at this point.
    const EventSystem::Hit hit = _events.Raycast(point);
    result.reached = hit.object != nullptr ? hit.object->Path() : std::string();
    InputEvent down{InputEvent::Type::FingerDown, FINGER, point};
    InputEvent up{InputEvent::Type::FingerUp, FINGER, point};
    // Press and release get a frame each, so the press has been handled before the release is
    // queued.
    _push(down);
    _frame();
    _push(up);
    _frame();
    // The touch reached the element when it landed on it, on something inside it, or on
    // the control it belongs to (a label that takes no taps inside a button).
    result.ok = hit.object != nullptr &&
                (IsAtOrBelow(hit.object, target) || IsAtOrBelow(&target, *hit.object));
    result.message =
        result.ok ? fmt::format("touched \"{}\"", target.Path())
        : hit.object != nullptr
            ? fmt::format("the touch meant for \"{}\" reached \"{}\"", target.Path(),
                          result.reached)
            : fmt::format("the touch meant for \"{}\" reached no interface element", target.Path());
    return result;
}

InterfaceCommands::Result InterfaceCommands::Click(std::string_view path) {
    Result result;
    const GameObject* target = Touchable(path, result.message);
    if (target == nullptr) {
        return result;
    }
    const RectTransform& rect = *target->GetComponent<RectTransform>();
    return TapAt(*target, rect.GetCanvas()->CanvasToScreen(rect.CanvasRect().Center()));
}

InterfaceCommands::Result InterfaceCommands::SetSlider(std::string_view path, float value) {
    Result result;
    const GameObject* target = Touchable(path, result.message);
    if (target == nullptr) {
        return result;
    }
    const Slider* slider = target->GetComponent<Slider>();
    if (slider == nullptr) {
        result.message = fmt::format("\"{}\" is not a slider", path);
        return result;
    }
    // NaN needs its own test, since both range comparisons are false for it.
    if (std::isnan(value) || value < slider->MinValue() || value > slider->MaxValue()) {
        result.message = fmt::format("{} is outside the slider's range {} to {}", value,
                                     slider->MinValue(), slider->MaxValue());
        return result;
    }
    const Canvas* canvas = target->GetComponent<RectTransform>()->GetCanvas();
    result = TapAt(*target, canvas->CanvasToScreen(slider->CanvasPointFor(value)));
    // The value is read back after the frames, so the message gives what the slider holds, which
    // can differ from the value asked for. If the touch missed, TapAt's message stays.
    if (result.ok) {
        result.message = fmt::format("\"{}\" is at {}", path, slider->Value());
    }
    return result;
}

InterfaceCommands::Result InterfaceCommands::SetToggle(std::string_view path, bool on) {
    Result result;
    const GameObject* target = Touchable(path, result.message);
    if (target == nullptr) {
        return result;
    }
    const Toggle* toggle = target->GetComponent<Toggle>();
    if (toggle == nullptr) {
        result.message = fmt::format("\"{}\" is not a toggle", path);
        return result;
    }
    if (toggle->IsOn() == on) {
        // Counts as success although no touch is made and no frame runs, so `reached` stays empty.
        result.ok = true;
        result.message = fmt::format("\"{}\" is already {}", path, on ? "on" : "off");
        return result;
    }
    // Click replaces the whole result; its message survives when the touch did not reach the
    // toggle.
    result = Click(path);
    if (result.ok) {
        // Reports the state read after the touch, not the one requested.
        result.message = fmt::format("\"{}\" is {}", path, toggle->IsOn() ? "on" : "off");
    }
    return result;
}

}  // namespace Engine::UI
