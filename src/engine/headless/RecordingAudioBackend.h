// The headless sound device: nothing is heard; every play is recorded so tests and the runner
// can tell what the game played, and voices last as long as their clips in advanced time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/IAudioBackend.h"

namespace Engine {

class RecordingAudioBackend : public IAudioBackend {
public:
    struct Played {
        std::string clip;  // the clip's name
        float gain;        // the gain it started at
        bool loop;
    };

    VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float gain, bool loop) override;
    void SetGain(VoiceId voice, float gain) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetPaused(bool paused) override { _paused = paused; }

    // Moves playback on by `seconds` (nothing moves while paused); one-shots end with their clip.
    void Advance(float seconds);
    // Every play since the start (or the last ClearPlayed), in order.
    const std::vector<Played>& PlayedClips() const { return _played; }
    void ClearPlayed() { _played.clear(); }
    // The current gain of a live voice; a negative value when it no longer sounds.
    float GainOf(VoiceId voice) const;
    int LiveVoices() const { return static_cast<int>(_voices.size()); }
    bool Paused() const { return _paused; }

private:
    struct Voice {
        VoiceId id;
        std::shared_ptr<const AudioClip> clip;
        float gain;
        bool loop;
        float position;  // seconds into the clip
    };

    const Voice* Find(VoiceId voice) const;

    std::vector<Voice> _voices;
    std::vector<Played> _played;
    VoiceId _nextVoice = 1;
    bool _paused = false;
};

}  // namespace Engine
