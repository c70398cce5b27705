// A component that wants to hear when the pointer goes down on its object's collider (as the
// main camera sees it) and when that pointer comes up again, wherever it is then.
#pragma once

namespace Engine {

class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    virtual void OnPointerDown() = 0;
    virtual void OnPointerUp() = 0;
};

}  // namespace Engine
