// The loop's clock: the frame's duration, the game time it adds up to, and the global time
// scale (0 freezes game time, as when the game is hidden). Only the loop advances it.
#pragma once

#include <cstdint>

namespace Engine {

class EngineTime {
public:
    // A frame never counts for more than this, so a stall (a debugger, a slow load) does not
    // land as one huge step on every timer and tween.
    static constexpr float MAX_DELTA_TIME = 1.0f / 3.0f;
    // The length of one fixed step, in game time.
    static constexpr float FIXED_DELTA_TIME = 0.02f;

    // Starts a frame that lasted `unscaledSeconds` of real time (negative or NaN count as 0).
    void BeginFrame(float unscaledSeconds);

    float DeltaTime() const { return _deltaTime; }  // game seconds of this frame (scaled)
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    float Time() const { return static_cast<float>(_time); }  // game seconds since the start
    double TimeAsDouble() const { return _time; }
    double UnscaledTime() const { return _unscaledTime; }
    float TimeScale() const { return _timeScale; }
    // Sets the global time scale; negative or NaN values become 0.
    void SetTimeScale(float scale);
    // Frames begun so far; the first frame is frame 1.
    std::uint64_t FrameCount() const { return _frameCount; }

private:
    double _time = 0.0;
    double _unscaledTime = 0.0;
    float _deltaTime = 0.0f;
    float _unscaledDeltaTime = 0.0f;
    float _timeScale = 1.0f;
    std::uint64_t _frameCount = 0;
};

}  // namespace Engine
