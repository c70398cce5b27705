// The sound device through SDL2_mixer: each voice is a mixer channel playing a clip converted
// once to the device's format. With no device the game runs silent and says so once.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/IAudioBackend.h"

struct Mix_Chunk;

namespace Engine {

class SdlMixerBackend : public IAudioBackend {
public:
    using LogLine = std::function<void(const std::string&)>;

    // Opens the default device; on failure every call is a silent no-op. `log` hears the
    // one line that says why there is no sound.
    explicit SdlMixerBackend(LogLine log);
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    bool HasDevice() const { return _open; }

    VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float gain, bool loop) override;
    void SetGain(VoiceId voice, float gain) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetPaused(bool paused) override;

private:
    struct Converted {
        std::weak_ptr<const AudioClip> clip;
        std::vector<unsigned char> bytes;  // the samples in the device's format
        Mix_Chunk* chunk = nullptr;
    };
    struct Channel {
        VoiceId voice = 0;
        std::shared_ptr<const AudioClip> clip;  // kept alive while the channel may sound
    };

    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    int ChannelOf(VoiceId voice) const;  // -1 when the voice is gone
    void FreeConverted(Converted& converted) const;

    bool _open = false;
    bool _startedAudio = false;  // we initialised SDL's audio subsystem and must close it
    int _frequency = 0;
    unsigned short _format = 0;
    int _channels = 0;
    std::vector<Converted> _converted;
    std::vector<Channel> _channelVoices;
    VoiceId _nextVoice = 1;
};

}  // namespace Engine
