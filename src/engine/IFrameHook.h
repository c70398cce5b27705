// A piece of the platform (input, drawing) that plugs into the frame at a fixed stage.
#pragma once

namespace Engine {

// The stages of a frame open to the platform; the rest of the order is the engine's own.
enum class FrameStage {
    Input,  // first: gather this frame's touches and deliver press/release notifications
    Draw,   // last: draw the scene as the frame left it
};

class IFrameHook {
public:
    virtual ~IFrameHook() = default;
    virtual void RunFrameStage(FrameStage stage) = 0;
};

}  // namespace Engine
