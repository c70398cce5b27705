// The duration of the current frame, as the loop measured it (game time, scaled).
#pragma once

namespace Core {

class IFrameTime {
public:
    virtual ~IFrameTime() = default;
    virtual float DeltaTime() const = 0;  // seconds since the previous frame
};

}  // namespace Core
