// What the audio layer needs of a sound device: start a clip on a voice of its own, change the
// voice's gain, stop it, and tell whether it still sounds. Voice ids are never reused.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/AudioClip.h"

namespace Engine {

using VoiceId = std::uint64_t;  // 0 is "no voice"

class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    // Starts `clip` at linear `gain` (0..1), looping when asked; 0 when nothing could play.
    // The backend keeps the clip alive while the voice sounds.
    virtual VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float gain, bool loop) = 0;
    virtual void SetGain(VoiceId voice, float gain) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Suspends or resumes every voice (the application went to the background and back).
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace Engine
