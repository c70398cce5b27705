// WorldReach: pans the world until an object lies in the open, then taps it.
#include "runner/WorldReach.h"

#include "runner/HeadlessRunner.h"

namespace Runner {

namespace {

constexpr float WIDTH = static_cast<float>(HeadlessRunner::SCREEN_WIDTH);
constexpr float HEIGHT = static_cast<float>(HeadlessRunner::SCREEN_HEIGHT);

}  // namespace

bool WorldReach::PointOf(const std::string& path, Engine::Vector2& point) const {
    return _runner.ScreenPointOf(path, point);
}

bool WorldReach::OnFrame(Engine::Vector2 point, float margin) {
    return point.x >= margin && point.x <= WIDTH - margin && point.y >= margin &&
           point.y <= HEIGHT - margin;
}

bool WorldReach::InOpen(Engine::Vector2 point) const {
    return OnFrame(point, EDGE_MARGIN) && !_runner.Game().FrameInput().IsPointOverInterface(point);
}

bool WorldReach::NearestOpenPlace(Engine::Vector2 from, Engine::Vector2& place) const {
    bool found = false;
    for (int column = 0; column < TARGET_COLUMNS; ++column) {
        for (int row = 0; row < TARGET_ROWS; ++row) {
            const Engine::Vector2 candidate{
                WIDTH * static_cast<float>(column + 1) / static_cast<float>(TARGET_COLUMNS + 1),
                HEIGHT * static_cast<float>(row + 1) / static_cast<float>(TARGET_ROWS + 1)};
            if (InOpen(candidate) &&
                (!found || (candidate - from).SqrMagnitude() < (place - from).SqrMagnitude())) {
                place = candidate;
                found = true;
            }
        }
    }
    return found;
}

WorldReach::Touch WorldReach::Tap(const std::string& path) {
    Touch touch;
    Engine::Vector2 before;
    for (int drag = 0; drag <= MOST_DRAGS; ++drag) {
        Engine::Vector2 point;
        if (!PointOf(path, point) || (drag > 0 && point == before)) {
            return touch;  // gone, or the pan did not move the world (its ground ends there)
        }
        before = point;
        if (InOpen(point)) {
            touch.tapped = _runner.Tap(path);
            return touch;
        }
        Engine::Vector2 place;
        if (drag == MOST_DRAGS || !NearestOpenPlace(point, place)) {
            return touch;
        }
        // The finger lifts at the open place and starts as far back towards the object as the
        // open frame allows, so the object comes that much nearer with each pan.
        bool moved = false;
        for (int step = START_STEPS; step > 0 && !moved; --step) {
            const float share = static_cast<float>(step) / static_cast<float>(START_STEPS);
            const Engine::Vector2 start = place + (point - place) * share;
            if (InOpen(start)) {
                _runner.Drag(start, place, DRAG_SECONDS);
                touch.seconds += DRAG_SECONDS;
                moved = true;
            }
        }
        if (!moved) {
            return touch;
        }
    }
    return touch;
}

bool WorldReach::TapIfInOpen(const std::string& path) {
    Engine::Vector2 point;
    return PointOf(path, point) && InOpen(point) && _runner.Tap(path);
}

}  // namespace Runner
