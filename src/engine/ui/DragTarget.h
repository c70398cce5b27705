// A control that follows a finger that moved past the drag threshold (a scroll view, a
// slider's handle). The drag goes to the nearest one above the element first pressed.
#pragma once

#include <memory>

namespace Engine::UI {

struct PointerEventData;

class DragTarget {
public:
    virtual ~DragTarget() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
    virtual void OnDrag(const PointerEventData& data) = 0;
    virtual void OnEndDrag(const PointerEventData& data) = 0;

    // Expires when the control is destroyed.
    std::weak_ptr<const bool> DragLife() const { return _life; }

private:
    std::shared_ptr<const bool> _life = std::make_shared<const bool>(true);
};

}  // namespace Engine::UI
