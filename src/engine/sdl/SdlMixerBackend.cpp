// SdlMixerBackend: clips converted with SDL's audio converter, played on mixer channels.
#include "engine/sdl/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#if OH_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

namespace Engine {

namespace {

#if OH_HAVE_ALSA
// Without a sound card ALSA's library prints a handful of lines of its own while SDL looks for
// a device; the backend's one line says what matters.
void QuietAlsaError(const char*, int, const char*, int, const char*, ...) {}
#endif

// Keeps the audio libraries' own error lines off stderr while the device is opened.
class QuietAudioLibraries {
public:
    // The handler is one setting for the whole process, so it is held only for this object's
    // lifetime. The destructor puts it back on each way out of the backend's constructor, early
    // returns included.
    QuietAudioLibraries() {
#if OH_HAVE_ALSA
        snd_lib_error_set_handler(QuietAlsaError);
#endif
    }
    ~QuietAudioLibraries() {
#if OH_HAVE_ALSA
        snd_lib_error_set_handler(nullptr);  // ALSA's own handler again
#endif
    }
    // A copy would restore the handler when it died, while the first object still needs it
    // silenced.
    QuietAudioLibraries(const QuietAudioLibraries&) = delete;
    QuietAudioLibraries& operator=(const QuietAudioLibraries&) = delete;
};

constexpr int FREQUENCY = 44100;
constexpr int CHUNK_FRAMES = 1024;  // ~23 ms of latency, small enough for taps
constexpr int START_CHANNELS = 16;
constexpr int MAX_CHANNELS = 256;  // overlapping one-shots beyond this are dropped

// Gains outside 0 to 1 are clamped, so a gain above 1 plays at full volume and no louder. With the
// mixer's maximum of 128, a gain of 0.3 gives 38.4, rounded to 38.
int ToMixVolume(float gain) {
    const float clamped = std::clamp(gain, 0.0f, 1.0f);
    return static_cast<int>(std::lround(clamped * static_cast<float>(MIX_MAX_VOLUME)));
}

}  // namespace

// A failure here is logged, not thrown. _open stays false and the object remains usable: Play
// returns 0 and the other calls find no channel to act on.
SdlMixerBackend::SdlMixerBackend(LogLine log) {
    const QuietAudioLibraries quiet;
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            log(std::string("Audio: no sound device (") + SDL_GetError() +
                "); the game runs silent");
            return;
        }
        // Remembers that the subsystem was started here, so that the destructor does not shut down
        // audio someone else had already running.
        _startedAudio = true;
    }
    if (Mix_OpenAudio(FREQUENCY, MIX_DEFAULT_FORMAT, 2, CHUNK_FRAMES) != 0) {
        log(std::string("Audio: no sound device (") + Mix_GetError() + "); the game runs silent");
        if (_startedAudio) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            _startedAudio = false;
        }
        return;
    }
    Uint16 format = 0;
    // The device may have opened with another rate, format or channel count than asked for.
    // ChunkFor converts to these actual values.
    Mix_QuerySpec(&_frequency, &format, &_channels);
    _format = format;
    // The table has one slot for each mixer channel, with the channel number as index, so it takes
    // the count the mixer returns.
    _channelVoices.resize(static_cast<std::size_t>(Mix_AllocateChannels(START_CHANNELS)));
    _open = true;
}

SdlMixerBackend::~SdlMixerBackend() {
    if (_open) {
        // Order matters: playback stops first, since channels read the converted bytes; then the
        // chunks go, and the device is closed last.
        Mix_HaltChannel(-1);
        for (Converted& converted : _converted) {
            FreeConverted(converted);
        }
        Mix_CloseAudio();
    }
    if (_startedAudio) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

VoiceId SdlMixerBackend::Play(const std::shared_ptr<const AudioClip>& clip, float gain, bool loop) {
    if (!_open || !clip) {
        return 0;
    }
    Mix_Chunk* chunk = ChunkFor(clip);
    if (chunk == nullptr) {
        return 0;
    }
    // Channel -1 asks for the first free one. The last argument counts repeats after the first
    // play: 0 plays once, -1 loops without end.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 && static_cast<int>(_channelVoices.size()) < MAX_CHANNELS) {
        // Every channel is busy: more one-shots overlap than expected, so widen the mixer.
        const int wider = std::min(static_cast<int>(_channelVoices.size()) * 2, MAX_CHANNELS);
        _channelVoices.resize(static_cast<std::size_t>(Mix_AllocateChannels(wider)));
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (channel < 0 || channel >= static_cast<int>(_channelVoices.size())) {
        return 0;
    }
    // Volume belongs to the channel and outlives the sound, so it is set on each play; otherwise
    // the last voice's gain would carry over.
    Mix_Volume(channel, ToMixVolume(gain));
    Channel& slot = _channelVoices[static_cast<std::size_t>(channel)];
    // The new id replaces that of a finished voice on this channel, so an old id can no longer
    // change or stop the newer sound.
    slot.voice = _nextVoice++;
    // The slot shares ownership of the clip, which keeps its conversion from being dropped while
    // the channel plays it.
    slot.clip = clip;
    return slot.voice;
}

void SdlMixerBackend::SetGain(VoiceId voice, float gain) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        Mix_Volume(channel, ToMixVolume(gain));
    }
}

void SdlMixerBackend::Stop(VoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        Mix_HaltChannel(channel);
        // Clearing the slot also lets go of the clip. One that ends by itself is held until its
        // channel is used again.
        _channelVoices[static_cast<std::size_t>(channel)] = Channel{};
    }
}

bool SdlMixerBackend::IsPlaying(VoiceId voice) const {
    return ChannelOf(voice) >= 0;
}

void SdlMixerBackend::SetPaused(bool paused) {
    if (!_open) {
        return;
    }
    if (paused) {
        // Channel -1 means all channels. Paused channels still count as playing to the mixer, so
        // IsPlaying stays true for them.
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

// Each clip is converted once, at its first play, and found again by identity as long as it lives.
// Failures are not kept, so a later play tries again. The clip must not be null, or it would match
// an expired entry.
Mix_Chunk* SdlMixerBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    for (Converted& converted : _converted) {
        const auto held = converted.clip.lock();
        if (held == clip) {
            return converted.chunk;
        }
    }
    // Forget conversions of clips that are gone (no channel keeps them, so none is playing).
    for (Converted& converted : _converted) {
        if (converted.clip.expired()) {
            FreeConverted(converted);
        }
    }
    // FreeConverted has nulled the chunks of dead entries, and that is the mark for removal.
    _converted.erase(std::remove_if(_converted.begin(), _converted.end(),
                                    [](const Converted& c) { return c.chunk == nullptr; }),
                     _converted.end());

    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->Channels()),
                          clip->SampleRate(), _format, static_cast<Uint8>(_channels),
                          _frequency) < 0) {
        return nullptr;
    }
    const std::size_t inBytes = clip->Samples().size() * sizeof(std::int16_t);
    if (inBytes == 0) {
        return nullptr;
    }
    Converted converted;
    converted.clip = clip;
    // SDL converts in place, so the buffer must hold the largest intermediate size: 1000 bytes in
    // with a len_mult of 4 needs 4000.
    converted.bytes.resize(inBytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(converted.bytes.data(), clip->Samples().data(), inBytes);
    cvt.buf = converted.bytes.data();
    cvt.len = static_cast<int>(inBytes);
    if (SDL_ConvertAudio(&cvt) != 0) {
        return nullptr;
    }
    converted.bytes.resize(static_cast<std::size_t>(cvt.len_cvt));
    // The chunk points into these bytes without owning them, so they are cut to their final length
    // first and must stay in place as long as the chunk is used.
    converted.chunk = Mix_QuickLoad_RAW(converted.bytes.data(), static_cast<Uint32>(cvt.len_cvt));
    if (converted.chunk == nullptr) {
        return nullptr;
    }
    // Moving the entry hands over the byte buffer without relocating it, so the chunk's pointer
    // stays good, also when the list itself grows.
    _converted.push_back(std::move(converted));
    return _converted.back().chunk;
}

int SdlMixerBackend::ChannelOf(VoiceId voice) const {
    // 0 is the id of a play that never started, so it is turned away before it can be compared
    // with the slots.
    if (voice == 0) {
        return -1;
    }
    for (std::size_t i = 0; i < _channelVoices.size(); ++i) {
        if (_channelVoices[i].voice == voice) {
            const int channel = static_cast<int>(i);
            // A finished voice keeps its id in the slot until the channel is used again, so the
            // mixer is asked whether it still sounds.
            return Mix_Playing(channel) != 0 ? channel : -1;
        }
    }
    return -1;
}

// Frees the chunk only; the sample bytes belong to the entry and go with it. Nulling the pointer
// makes a second call harmless.
void SdlMixerBackend::FreeConverted(Converted& converted) const {
    if (converted.chunk != nullptr) {
        Mix_FreeChunk(converted.chunk);
        converted.chunk = nullptr;
    }
}

}  // namespace Engine
