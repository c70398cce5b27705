// AudioSource: voices started on the backend, kept at the source's and its group's gain.
#include "engine/AudioSource.h"

#include <algorithm>

#include "engine/AudioMixerGroup.h"

namespace Engine {

// Tracks the backend voices it started, one for its own clip and a list for one-shots, with id 0
// meaning no voice. A change of volume or output ends in ApplyGain, which pushes a fresh gain to
// the tracked voices. Source and group point at each other, so SetOutput and the destructor keep
// the two sides in step.
AudioSource::AudioSource(IAudioBackend& backend) : _backend(backend) {}

AudioSource::~AudioSource() {
    Stop();
    if (_output != nullptr) {
        _output->Detach(*this);
    }
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyGain();
}

void AudioSource::SetOutput(AudioMixerGroup* group) {
    if (_output == group) {
        return;
    }
    if (_output != nullptr) {
        _output->Detach(*this);
    }
    _output = group;
    if (_output != nullptr) {
        _output->Attach(*this);
    }
    ApplyGain();
}

void AudioSource::Play() {
    if (_main != 0) {
        _backend.Stop(_main);
        _main = 0;
    }
    if (_clip) {
        _main = _backend.Play(_clip, EffectiveGain(1.0f), _loop);
    }
}

void AudioSource::Stop() {
    if (_main != 0) {
        _backend.Stop(_main);
        _main = 0;
    }
    for (const Voice& voice : _oneShots) {
        _backend.Stop(voice.id);
    }
    _oneShots.clear();
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
    if (!clip) {
        return;
    }
    // Finished voices are removed here and in ApplyGain, which keeps the list from growing with
    // each shot.
    DropFinished();
    const float scale = std::max(volumeScale, 0.0f);
    const VoiceId id = _backend.Play(clip, EffectiveGain(scale), false);
    if (id != 0) {
        _oneShots.push_back({id, scale});
    }
}

bool AudioSource::IsPlaying() const {
    // The id is kept after the clip ends by itself, so the backend has to be asked.
    if (_main != 0 && _backend.IsPlaying(_main)) {
        return true;
    }
    return std::any_of(_oneShots.begin(), _oneShots.end(),
                       [this](const Voice& voice) { return _backend.IsPlaying(voice.id); });
}

void AudioSource::ApplyGain() {
    DropFinished();
    if (_main != 0) {
        _backend.SetGain(_main, EffectiveGain(1.0f));
    }
    for (const Voice& voice : _oneShots) {
        _backend.SetGain(voice.id, EffectiveGain(voice.scale));
    }
}

float AudioSource::EffectiveGain(float scale) const {
    const float group = _output != nullptr ? _output->Gain() : 1.0f;
    // The cap applies to the product, while each one-shot keeps its own scale: at scale 2 with no
    // group, volume 1 gives 1 and volume 0.4 gives 0.8.
    return std::min(_volume * scale * group, 1.0f);
}

void AudioSource::DropFinished() {
    _oneShots.erase(
        std::remove_if(_oneShots.begin(), _oneShots.end(),
                       [this](const Voice& voice) { return !_backend.IsPlaying(voice.id); }),
        _oneShots.end());
}

}  // namespace Engine
