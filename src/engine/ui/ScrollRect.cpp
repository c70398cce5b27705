// ScrollRect: drag, glide with exponential slowing, clamping to the viewport.
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

// Scrolls a content element by changing its anchored y, and keeps it in the viewport by comparing
// both rectangles on the canvas. A drag places the content from the finger and content positions
// stored at its start. LateUpdate measures the content's speed while dragging, glides at that
// speed after release, and then corrects what lies past an edge. The _hasPrevious flag keeps the
// first update after a disable from measuring speed against an old position.
RectTransform* ScrollRect::Viewport() const {
    return _viewport != nullptr ? _viewport : GetGameObject().GetComponent<RectTransform>();
}

float ScrollRect::Overshoot() const {
    const RectTransform* viewport = Viewport();
    if (_content == nullptr || viewport == nullptr) {
        return 0.0f;
    }
    const Rect view = viewport->CanvasRect();
    const Rect content = _content->CanvasRect();
    // Content that fits is caught first, so it is always aligned to the top: a view from 0 to 100
    // and content from 20 to 80 return 20.
    if (content.height <= view.height || content.Top() < view.Top()) {
        return view.Top() - content.Top();
    }
    if (content.Bottom() > view.Bottom()) {
        return view.Bottom() - content.Bottom();
    }
    return 0.0f;
}

void ScrollRect::MoveContent(float deltaY) {
    if (_content == nullptr || deltaY == 0.0f) {
        return;
    }
    Vector2 position = _content->AnchoredPosition();
    position.y += deltaY;
    _content->SetAnchoredPosition(position);
}

void ScrollRect::Clamp() {
    MoveContent(Overshoot());
}

float ScrollRect::VerticalNormalizedPosition() const {
    const RectTransform* viewport = Viewport();
    if (_content == nullptr || viewport == nullptr) {
        return 1.0f;
    }
    const Rect view = viewport->CanvasRect();
    const Rect content = _content->CanvasRect();
    const float range = content.height - view.height;
    if (range <= 0.0f) {
        return 1.0f;
    }
    // With a view from 0 to 100 and content from -150 to 150, the range is 200 and the top is 50
    // too high, which gives 0.75.
    return std::clamp(1.0f - (content.Top() - view.Top()) / range, 0.0f, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    const RectTransform* viewport = Viewport();
    // A NaN would pass through the clamp below and end up in the content's position.
    if (_content == nullptr || viewport == nullptr || std::isnan(position)) {
        return;
    }
    const Rect view = viewport->CanvasRect();
    const Rect content = _content->CanvasRect();
    const float range = std::max(0.0f, content.height - view.height);
    const float wantedTop = view.Top() + (1.0f - std::clamp(position, 0.0f, 1.0f)) * range;
    MoveContent(wantedTop - content.Top());
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    if (_content == nullptr || !IsActiveAndEnabled()) {
        return;
    }
    _dragging = true;
    _velocity = 0.0f;
    _dragStartContentY = _content->AnchoredPosition().y;
    _dragStartPointerY = data.CanvasPosition().y;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    if (!_dragging || _content == nullptr) {
        return;
    }
    Vector2 position = _content->AnchoredPosition();
    // Working from the drag's start, not from the last event, keeps clamped movement from building
    // up an offset between finger and content.
    position.y = _dragStartContentY + (data.CanvasPosition().y - _dragStartPointerY);
    _content->SetAnchoredPosition(position);
    Clamp();
}

void ScrollRect::OnEndDrag(const PointerEventData& /*data*/) {
    _dragging = false;
}

void ScrollRect::OnDisable() {
    _dragging = false;
    _velocity = 0.0f;
    _hasPrevious = false;
}

void ScrollRect::LateUpdate() {
    if (_content == nullptr) {
        return;
    }
    const float dt = Context().Time().UnscaledDeltaTime();
    if (dt <= 0.0f) {
        return;
    }
    const float y = _content->AnchoredPosition().y;
    if (_dragging) {
        // The speed follows the finger, smoothed over a few frames.
        if (_hasPrevious) {
            const float speed = (y - _previousContentY) / dt;
            // The weight grows with the frame time: 0.02 seconds closes a fifth of the gap to the
            // measured speed, 0.1 seconds or more all of it.
            _velocity += (speed - _velocity) * std::min(1.0f, dt * 10.0f);
        }
    } else if (_velocity != 0.0f) {
        if (_inertia) {
            // The power makes the slowing independent of the frame rate: two frames of half a
            // second keep the same share as one of a second.
            _velocity *= std::pow(DECELERATION_RATE, dt);
            if (std::fabs(_velocity) < STOP_SPEED) {
                _velocity = 0.0f;
            }
            MoveContent(_velocity * dt);
        } else {
            _velocity = 0.0f;
        }
    }
    const float overshoot = Overshoot();
    if (overshoot != 0.0f) {
        MoveContent(overshoot);
        if (!_dragging) {
            _velocity = 0.0f;  // an edge stops the glide
        }
    }
    // Read after the edge correction, so the next speed is measured from where the content really
    // ended up.
    _previousContentY = _content->AnchoredPosition().y;
    _hasPrevious = true;
}

}  // namespace Engine::UI
