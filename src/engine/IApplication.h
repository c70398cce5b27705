// What a platform loop drives: the game's touch list to feed, lifecycle notices, and one call
// per frame. The loop never blocks inside a frame; a browser or a phone may own the loop.
#pragma once

#include "engine/LifecycleEvent.h"

namespace Engine {

class Input;

class IApplication {
public:
    virtual ~IApplication() = default;

    // The touch list the platform feeds before each frame.
    virtual Input& FrameInput() = 0;
    virtual void OnLifecycle(LifecycleEvent event) = 0;
    // The device's back key: Android's back, Escape on a desktop, the browser's back.
    virtual void OnBack() = 0;
    // One frame of `deltaSeconds`; false when the game wants to end.
    virtual bool Frame(float deltaSeconds) = 0;
};

}  // namespace Engine
