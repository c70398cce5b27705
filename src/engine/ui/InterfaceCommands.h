// The runner's interface commands as a C++ API: a click, a slider value or a toggle state is
// done with a real touch through the event system, at the element's point on the screen: a
// finger goes down, one frame runs, it lifts, one more frame runs. What the touch reached is
// reported, so a script sees when something covers the element it meant.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/InputEvent.h"
#include "engine/Vector2.h"
#include "engine/ui/Rect.h"

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Engine::UI {

class EventSystem;

class InterfaceCommands {
public:
    // The finger the commands touch with, apart from any real finger's id.
    static constexpr std::int64_t FINGER = 9001;

    // Queues a pointer event for the next frame (the loop's Push).
    using PushEvent = std::function<void(const InputEvent&)>;
    // Runs one frame with the queued events (the loop's Step).
    using RunFrame = std::function<void()>;

    struct Result {
        bool ok = false;
        std::string message;  // what happened, or why nothing did
        std::string reached;  // the path of the element the touch landed on ("" for none)
    };

    InterfaceCommands(const Scene& scene, const EventSystem& events, PushEvent push,
                      RunFrame frame);

    // `click PATH`: a tap at the middle of the element.
    Result Click(std::string_view path);
    // `slider PATH VALUE`: a tap on the slider's track where `value` lies (0 to 1 by default);
    // a value outside the slider's range, or not a number, is refused without a touch.
    Result SetSlider(std::string_view path, float value);
    // `toggle PATH on|off`: a tap when the toggle is not yet in that state; none otherwise.
    Result SetToggle(std::string_view path, bool on);

    // The element's rectangle in frame pixels (x, y its top-left corner); none when there is
    // no interface element at `path`.
    std::optional<Rect> ScreenRect(std::string_view path) const;

private:
    // The element at `path` when it can be touched: shown and on a canvas; else a message.
    const GameObject* Touchable(std::string_view path, std::string& error) const;
    Result TapAt(const GameObject& target, const Vector2& screenPoint);

    const Scene& _scene;
    const EventSystem& _events;
    PushEvent _push;
    RunFrame _frame;
};

}  // namespace Engine::UI
