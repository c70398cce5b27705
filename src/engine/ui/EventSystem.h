// The interface's share of the input stage: each frame it finds, for every finger that went
// down, the topmost element under it that takes taps, and routes press, drag and click to the
// controls above that element. It also tells the world whether a point is over the interface:
// a finger whose gesture began on the interface stays "over the interface" until it lifts,
// so a pan that started on a panel never moves the world below.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/IFrameHook.h"
#include "engine/IInterfaceHitTest.h"
#include "engine/Vector2.h"

namespace Engine {
class EngineContext;
class GameObject;
class Input;
}  // namespace Engine

namespace Engine::UI {

class Canvas;
class DragTarget;
class Graphic;
class PointerTarget;

class EventSystem : public IFrameHook, public IInterfaceHitTest {
public:
    // A finger that travels this far (canvas units) from where it went down starts a drag.
    static constexpr float DRAG_THRESHOLD = 20.0f;

    struct Hit {
        Graphic* graphic = nullptr;  // null: nothing of the interface there
        GameObject* object = nullptr;
        Canvas* canvas = nullptr;
    };

    // Becomes `input`'s interface hit test (and stops being it when destroyed).
    EventSystem(EngineContext& context, Input& input);
    ~EventSystem() override;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // Input stage: routes this frame's touches.
    void RunFrameStage(FrameStage stage) override;
    void ProcessTouches();

    // The topmost element at a screen point (frame pixels) that stops taps: a live graphic
    // that is a tap target, inside its scroll views' clips, under groups that block.
    Hit Raycast(const Vector2& screenPosition) const;
    bool IsOverInterface(const Vector2& screenPosition) const override;
    // Whether the gesture of `fingerId` began on the interface (false once it lifted).
    bool FingerStartedOnInterface(std::int64_t fingerId) const;
    // How many fingers are pressing or dragging a control.
    int ActivePointerCount() const { return static_cast<int>(_pointers.size()); }

private:
    struct Pointer {
        std::int64_t finger = 0;
        PointerTarget* press = nullptr;
        std::weak_ptr<const bool> pressLife;
        DragTarget* drag = nullptr;
        std::weak_ptr<const bool> dragLife;
        const Canvas* canvas = nullptr;
        Vector2 pressPosition;
        Vector2 lastPosition;
        bool onInterface = false;
        bool dragging = false;
    };

    void Begin(std::int64_t finger, const Vector2& position);
    void Move(Pointer& pointer, const Vector2& position);
    void End(Pointer& pointer, const Vector2& position, bool cancelled);
    Pointer* Find(std::int64_t finger);
    static PointerTarget* PressTargetAbove(GameObject* object);
    static DragTarget* DragTargetAbove(GameObject* object);
    PointerTarget* LivePress(const Pointer& pointer) const;
    DragTarget* LiveDrag(const Pointer& pointer) const;

    EngineContext& _context;
    Input& _input;
    std::vector<Pointer> _pointers;
};

}  // namespace Engine::UI
