// How a player touches a world object: where it lies off the frame, or where the interface
// (the bottom bar, the counters, a button) is drawn over it, they first drag the world until
// it lies on the open part of the frame, then tap it where it is now. The drags are real
// one-finger pans through the world camera's own gesture, started where nothing of the
// interface is drawn.
#pragma once

#include <string>

#include "engine/Vector2.h"

namespace Runner {

class HeadlessRunner;

class WorldReach {
public:
    static constexpr float EDGE_MARGIN = 48.0f;  // frame pixels kept clear at every edge
    static constexpr double DRAG_SECONDS = 0.3;  // one quick pan
    static constexpr int MOST_DRAGS = 8;         // pans for one object, at most
    static constexpr int TARGET_COLUMNS = 3;     // the open places an object is brought to
    static constexpr int TARGET_ROWS = 5;
    static constexpr int START_STEPS = 10;  // where along the way a pan may start

    struct Touch {
        bool tapped = false;   // it lay in the open and was tapped
        double seconds = 0.0;  // the time the pans took
    };

    explicit WorldReach(HeadlessRunner& runner) : _runner(runner) {}

    // The world object at `path` brought into the open by pans, then tapped; nothing tapped
    // when there is no such object or the pans could not bring it there.
    Touch Tap(const std::string& path);
    // Tapped only where it already lies in the open, without a pan (a passing target).
    bool TapIfInOpen(const std::string& path);

    // Where the object at `path` is drawn on the frame, if anywhere.
    bool PointOf(const std::string& path, Engine::Vector2& point) const;
    // On the frame, at least `margin` pixels inside its edges.
    static bool OnFrame(Engine::Vector2 point, float margin = 0.0f);
    // On the frame, clear of its edges, with nothing of the interface drawn there.
    bool InOpen(Engine::Vector2 point) const;

private:
    // The open place nearest to `from` an object is brought to; false when the interface
    // covers them all.
    bool NearestOpenPlace(Engine::Vector2 from, Engine::Vector2& place) const;

    HeadlessRunner& _runner;
};

}  // namespace Runner
