// One group of a mixer: sources route their output here; a change of the mixer's volume is
// passed on to every source attached.
#pragma once

#include <string>
#include <vector>

namespace Engine {

class AudioMixer;
class AudioSource;

class AudioMixerGroup {
public:
    AudioMixerGroup(AudioMixer& mixer, std::string name);
    ~AudioMixerGroup();
    AudioMixerGroup(const AudioMixerGroup&) = delete;
    AudioMixerGroup& operator=(const AudioMixerGroup&) = delete;

    const std::string& Name() const { return _name; }
    AudioMixer& Mixer() const { return _mixer; }
    float Gain() const;  // the linear gain of the owning mixer's "Volume"

    // Called by AudioSource when it routes to or away from this group.
    void Attach(AudioSource& source);
    void Detach(AudioSource& source);
    // Re-applies the gain to every attached source's voices.
    void Refresh() const;

private:
    AudioMixer& _mixer;
    std::string _name;
    std::vector<AudioSource*> _sources;
};

}  // namespace Engine
