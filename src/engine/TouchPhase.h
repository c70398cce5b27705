// The phase of one touch in the current frame.
#pragma once

namespace Engine {

enum class TouchPhase {
    Began,       // the finger went down this frame
    Moved,       // it moved this frame
    Stationary,  // it rests on the screen
    Ended,       // it lifted this frame; gone next frame
    Cancelled,   // the system took it away this frame; gone next frame
};

const char* ToString(TouchPhase phase);

}  // namespace Engine
