// A mixer: named groups that sources send to, and exposed float parameters. "Volume" is the
// groups' attenuation in decibels (0 full, -80 or below silent) and applies at once to
// everything playing through them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class AudioMixerGroup;

class AudioMixer {
public:
    static constexpr const char* VOLUME = "Volume";
    static constexpr float SILENT_DECIBELS = -80.0f;

    explicit AudioMixer(std::string name);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    const std::string& Name() const { return _name; }
    // A new group owned by this mixer.
    AudioMixerGroup& AddGroup(std::string name);
    AudioMixerGroup* FindGroup(std::string_view name) const;

    // Sets an exposed parameter, creating it on first use; false for an empty name.
    bool SetFloat(std::string_view parameter, float value);
    // False when the parameter was never set.
    bool GetFloat(std::string_view parameter, float& value) const;

    // The linear gain the "Volume" parameter stands for (1 when unset, 0 at -80 dB or below).
    float VolumeGain() const;
    static float DecibelsToGain(float decibels);

private:
    std::string _name;
    std::vector<std::unique_ptr<AudioMixerGroup>> _groups;
    std::vector<std::pair<std::string, float>> _parameters;
};

}  // namespace Engine
