// Animator: triggers, clip time, timeline events and the return to the resting clip.
#include "engine/Animator.h"

#include <algorithm>

#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/IAnimationEventReceiver.h"

namespace Engine {

namespace {
// A clip shorter than its frame could otherwise wrap without end; past this many laps in one
// frame the rest of the frame is dropped.
constexpr int MAX_LAPS_PER_FRAME = 64;
}  // namespace

// Plays one clip at a time. Trigger names become hashed ids that wait in a queue; Advance takes at
// most one, starts its clip, fires the events the frame passes over, poses the object and, when a
// one-shot ends, returns to the resting clip. Clips are held by index, so they must be added
// before the triggers or resting clip that name them. Handlers may change the animator mid-frame,
// and a play counter tells the running step to stop.
std::uint32_t Animator::TriggerId(std::string_view name) {
    std::uint32_t hash = 2166136261U;  // FNV-1a
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619U;
    }
    return hash;
}

void Animator::AddClip(AnimationClip clip) {
    const int existing = FindClip(clip.Name());
    if (existing != NO_CLIP) {
        // Replacing in place keeps the index, so triggers and a resting clip that point here use
        // the new clip.
        _clips[static_cast<std::size_t>(existing)] = std::move(clip);
    } else {
        _clips.push_back(std::move(clip));
    }
}

// An unknown name clears the resting clip. A clip already playing is left alone; the new one
// starts at once only when nothing plays.
void Animator::SetRestingClip(std::string_view clipName) {
    _resting = FindClip(clipName);
    if (IsActiveAndEnabled() && _current == NO_CLIP && _resting != NO_CLIP) {
        Play(_resting);
    }
}

void Animator::AddTrigger(std::string_view triggerName, std::string_view clipName) {
    const int clip = FindClip(clipName);
    if (clip != NO_CLIP) {
        _triggers.push_back(Trigger{TriggerId(triggerName), clip});
    }
}

void Animator::SetTrigger(std::string_view triggerName) {
    SetTrigger(TriggerId(triggerName));
}

// An id already waiting is not queued twice, so two calls before an advance start the clip once.
void Animator::SetTrigger(std::uint32_t triggerId) {
    if (std::find(_pending.begin(), _pending.end(), triggerId) == _pending.end()) {
        _pending.push_back(triggerId);
    }
}

void Animator::ResetTrigger(std::uint32_t triggerId) {
    _pending.erase(std::remove(_pending.begin(), _pending.end(), triggerId), _pending.end());
}

const AnimationClip* Animator::CurrentClip() const {
    return _current != NO_CLIP ? &_clips[static_cast<std::size_t>(_current)] : nullptr;
}

bool Animator::IsPlaying(std::string_view clipName) const {
    const AnimationClip* clip = CurrentClip();
    return clip != nullptr && clip->Name() == clipName;
}

void Animator::Advance(float deltaTime) {
    // One trigger per advance, the first one set that starts a clip.
    for (std::size_t i = 0; i < _pending.size(); ++i) {
        const std::uint32_t id = _pending[i];
        auto trigger = std::find_if(_triggers.begin(), _triggers.end(),
                                    [id](const Trigger& t) { return t.id == id; });
        if (trigger != _triggers.end()) {
            // Ids without a trigger are passed over and stay queued. Those after the started one
            // wait too: with A and B pending, B replaces A's clip on the next advance.
            _pending.erase(_pending.begin() + static_cast<std::ptrdiff_t>(i));
            Play(trigger->clip);
            break;
        }
    }
    if (_current == NO_CLIP) {
        return;
    }
    const int clip = _current;
    const std::uint32_t playCount = _playCount;
    const float length = _clips[static_cast<std::size_t>(clip)].Length();
    const bool loops = _clips[static_cast<std::size_t>(clip)].Loops();
    float from = _time;
    bool fromStart = _fresh;
    _fresh = false;
    float to = _time + deltaTime * _speed;
    if (loops && length > 0.0f) {
        // In a 1-second loop at 0.9, a step of 0.3 gives 1.2: events in (0.9, 1.0] fire, then
        // those in [0, 0.2]. Landing exactly on the end gives 0, whose events fire now and not
        // again next frame.
        for (int lap = 0; to >= length && lap < MAX_LAPS_PER_FRAME; ++lap) {
            if (!FireEvents(from, length, fromStart)) {
                return;
            }
            to -= length;
            from = 0.0f;
            fromStart = true;
        }
        to = std::min(to, length);
    }
    const bool ended = !loops && to >= length;
    to = std::min(to, length);
    if (!FireEvents(from, to, fromStart)) {
        return;
    }
    // Written only after the handlers are done: if one stopped or restarted the animator, its new
    // time must not be overwritten.
    _time = to;
    _clips[static_cast<std::size_t>(clip)].Sample(GetGameObject(), _time);
    // Without a resting clip, a finished one-shot stays current and is sampled at its end on each
    // advance.
    if (ended && StillRunning(clip, playCount) && _resting != NO_CLIP && _current != _resting) {
        Play(_resting);
    }
}

void Animator::OnEnable() {
    Context().RegisterAnimator(*this);
    _pending.clear();  // triggers set while it was off do not carry over
    if (_resting != NO_CLIP) {
        Play(_resting);
    }
}

void Animator::OnDisable() {
    Context().UnregisterAnimator(*this);
    _pending.clear();
    _current = NO_CLIP;
    _time = 0.0f;
    ++_playCount;
}

int Animator::FindClip(std::string_view clipName) const {
    for (std::size_t i = 0; i < _clips.size(); ++i) {
        if (_clips[i].Name() == clipName) {
            return static_cast<int>(i);
        }
    }
    return NO_CLIP;
}

void Animator::Play(int clip) {
    _current = clip;
    _time = 0.0f;
    _fresh = true;
    ++_playCount;
}

bool Animator::FireEvents(float from, float to, bool fromStart) {
    const int clip = _current;
    const std::uint32_t playCount = _playCount;
    // Indices and a copied name: a handler may add clips or events, or stop this animator.
    for (std::size_t i = 0; i < _clips[static_cast<std::size_t>(clip)].Events().size(); ++i) {
        const AnimationEvent& event = _clips[static_cast<std::size_t>(clip)].Events()[i];
        // The start is exclusive so that an event on a frame boundary fires once, except at a
        // clip's beginning, where one at time 0 must still fire.
        const bool after = fromStart ? event.time >= from : event.time > from;
        if (!after) {
            continue;
        }
        // Relies on the clip keeping its events in time order.
        if (event.time > to) {
            break;
        }
        const std::string name = event.name;
        GameObject& object = GetGameObject();
        for (std::size_t c = 0; c < object.ComponentCount(); ++c) {
            if (auto* receiver = dynamic_cast<IAnimationEventReceiver*>(&object.ComponentAt(c))) {
                receiver->OnAnimationEvent(name);
                if (!StillRunning(clip, playCount)) {
                    return false;
                }
            }
        }
    }
    return StillRunning(clip, playCount);
}

// The index alone would miss the same clip started anew: a handler turning the animator off and on
// while its resting clip plays moves the count from 5 to 7.
bool Animator::StillRunning(int clip, std::uint32_t playCount) const {
    return IsActiveAndEnabled() && _current == clip && _playCount == playCount;
}

}  // namespace Engine
