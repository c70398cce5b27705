// RecordingAudioBackend: a silent mixer with a log of what it was asked to play.
#include "engine/headless/RecordingAudioBackend.h"

#include <algorithm>

namespace Engine {

// A null clip starts nothing and leaves no entry in the log. Ids count up from 1, so the 0
// returned for it matches no voice.
VoiceId RecordingAudioBackend::Play(const std::shared_ptr<const AudioClip>& clip, float gain,
                                    bool loop) {
    if (!clip) {
        return 0;
    }
    const VoiceId id = _nextVoice++;
    _voices.push_back({id, clip, gain, loop, 0.0f});
    _played.push_back({clip->Name(), gain, loop});
    return id;
}

// Changes the live voice only; the log keeps the gain the play started at. An id that has ended is
// ignored.
void RecordingAudioBackend::SetGain(VoiceId voice, float gain) {
    for (Voice& live : _voices) {
        if (live.id == voice) {
            live.gain = gain;
        }
    }
}

void RecordingAudioBackend::Stop(VoiceId voice) {
    _voices.erase(std::remove_if(_voices.begin(), _voices.end(),
                                 [voice](const Voice& live) { return live.id == voice; }),
                  _voices.end());
}

bool RecordingAudioBackend::IsPlaying(VoiceId voice) const {
    return Find(voice) != nullptr;
}

// While paused, positions stand still, so IsPlaying stays true for voices held by the pause.
void RecordingAudioBackend::Advance(float seconds) {
    if (_paused || seconds <= 0.0f) {
        return;
    }
    for (Voice& live : _voices) {
        live.position += seconds;
    }
    _voices.erase(std::remove_if(_voices.begin(), _voices.end(),
                                 [](const Voice& live) {
                                     // A one-shot ends on the step that reaches its length: a clip
                                     // of 0.5 s moved on by 0.25 s twice is gone after the second
                                     // step. A loop stays until Stop.
                                     return !live.loop &&
                                            live.position >= live.clip->LengthSeconds();
                                 }),
                  _voices.end());
}

float RecordingAudioBackend::GainOf(VoiceId voice) const {
    const Voice* live = Find(voice);
    return live != nullptr ? live->gain : -1.0f;
}

// The pointer leads into _voices, so it holds only until the next Play, Stop or Advance changes
// that list.
const RecordingAudioBackend::Voice* RecordingAudioBackend::Find(VoiceId voice) const {
    for (const Voice& live : _voices) {
        if (live.id == voice) {
            return &live;
        }
    }
    return nullptr;
}

}  // namespace Engine
