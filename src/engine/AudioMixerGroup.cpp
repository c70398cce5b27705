// AudioMixerGroup: the sources routed through one group of a mixer.
#include "engine/AudioMixerGroup.h"

#include <algorithm>

#include "engine/AudioMixer.h"
#include "engine/AudioSource.h"

namespace Engine {

AudioMixerGroup::AudioMixerGroup(AudioMixer& mixer, std::string name)
    : _mixer(mixer), _name(std::move(name)) {}

AudioMixerGroup::~AudioMixerGroup() {
    // Sources outliving their mixer fall back to no routing instead of pointing at freed memory.
    const std::vector<AudioSource*> sources = _sources;
    for (AudioSource* source : sources) {
        source->SetOutput(nullptr);
    }
}

float AudioMixerGroup::Gain() const {
    return _mixer.VolumeGain();
}

void AudioMixerGroup::Attach(AudioSource& source) {
    if (std::find(_sources.begin(), _sources.end(), &source) == _sources.end()) {
        _sources.push_back(&source);
    }
}

void AudioMixerGroup::Detach(AudioSource& source) {
    _sources.erase(std::remove(_sources.begin(), _sources.end(), &source), _sources.end());
}

void AudioMixerGroup::Refresh() const {
    for (AudioSource* source : _sources) {
        source->ApplyGain();
    }
}

}  // namespace Engine
