// AudioMixer: groups and exposed parameters; decibels to linear gain.
#include "engine/AudioMixer.h"

#include <cmath>

#include "engine/AudioMixerGroup.h"

namespace Engine {

AudioMixer::AudioMixer(std::string name) : _name(std::move(name)) {}

AudioMixer::~AudioMixer() = default;

AudioMixerGroup& AudioMixer::AddGroup(std::string name) {
    _groups.push_back(std::make_unique<AudioMixerGroup>(*this, std::move(name)));
    return *_groups.back();
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& group : _groups) {
        if (group->Name() == name) {
            return group.get();
        }
    }
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
    if (parameter.empty()) {
        return false;
    }
    bool found = false;
    for (auto& [name, stored] : _parameters) {
        if (name == parameter) {
            stored = value;
            found = true;
        }
    }
    if (!found) {
        _parameters.emplace_back(std::string(parameter), value);
    }
    if (parameter == VOLUME) {
        for (const auto& group : _groups) {
            group->Refresh();
        }
    }
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& value) const {
    for (const auto& [name, stored] : _parameters) {
        if (name == parameter) {
            value = stored;
            return true;
        }
    }
    return false;
}

float AudioMixer::VolumeGain() const {
    float decibels = 0.0f;
    return GetFloat(VOLUME, decibels) ? DecibelsToGain(decibels) : 1.0f;
}

float AudioMixer::DecibelsToGain(float decibels) {
    if (!(decibels > SILENT_DECIBELS)) {  // -80 dB is the mixer's "off"; NaN is off too
        return 0.0f;
    }
    // Above 0 dB a mixer may boost; the device clips at full scale, so gain stops at 1.
    const float gain = std::pow(10.0f, decibels / 20.0f);
    return gain > 1.0f ? 1.0f : gain;
}

}  // namespace Engine
