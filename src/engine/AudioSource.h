// A source of sound: a clip it plays (music loops on one), one-shots that overlap whatever it
// already plays, a volume, and the mixer group it sends to. Each voice sounds at the source's
// volume times its group's gain, and follows both when they change.
#pragma once

#include <memory>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/IAudioBackend.h"

namespace Engine {

class AudioMixerGroup;

class AudioSource {
public:
    explicit AudioSource(IAudioBackend& backend);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    void SetClip(std::shared_ptr<const AudioClip> clip) { _clip = std::move(clip); }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float Volume() const { return _volume; }
    // Clamped to [0, 1]; applies at once to what is playing.
    void SetVolume(float volume);
    AudioMixerGroup* Output() const { return _output; }
    void SetOutput(AudioMixerGroup* group);

    // (Re)starts the source's own clip, replacing the previous one; one-shots keep playing.
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    // Plays `clip` once at volume × `volumeScale` beside whatever already sounds.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1.0f);
    // True while the source's own clip or any one-shot still sounds.
    bool IsPlaying() const;

    // Re-applies volume × group gain to the live voices (the group calls it on a change).
    void ApplyGain();

private:
    struct Voice {
        VoiceId id;
        float scale;
    };

    float EffectiveGain(float scale) const;
    void DropFinished();

    IAudioBackend& _backend;
    std::shared_ptr<const AudioClip> _clip;
    bool _loop = false;
    float _volume = 1.0f;
    AudioMixerGroup* _output = nullptr;
    VoiceId _main = 0;
    std::vector<Voice> _oneShots;
};

}  // namespace Engine
