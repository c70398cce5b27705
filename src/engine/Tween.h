// A handle on a tween, a sequence or a delayed call of a TweenManager. Copies name the same
// tween; a handle on a killed tween, or on one whose manager is gone, is inert (every call
// does nothing, queries say "dead"), so services may keep handles past the engine's life.
//
// Tweens play from the frame after they are made, in game time, with out-quad easing unless
// told otherwise; they are killed on completion unless SetAutoKill(false). A sequence places
// tweens, intervals and callbacks on one timeline; nested tweens take their start values when
// the sequence first reaches them and keep them through restarts.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Easing.h"

namespace Engine {

class GameObject;
class TweenManager;

class Tween {
public:
    Tween() = default;

    bool IsAlive() const;     // not killed (a finished tween kept by SetAutoKill(false) is)
    bool IsPlaying() const;   // alive, not paused and not finished
    bool IsComplete() const;  // reached its end (and not restarted since)
    float Duration() const;   // without the delay; 0 for a dead handle
    float Elapsed() const;    // position on its own timeline, without the delay

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);  // before a standalone tween starts (and at each restart)
    Tween& SetAutoKill(bool autoKill);
    Tween& SetTarget(const void* target);      // what TweenManager::Kill(target) matches
    Tween& SetLink(const GameObject& object);  // killed when `object` is destroyed
    // Called when the tween reaches its end; it may restart or kill the tween.
    Tween& OnComplete(std::function<void()> action);

    // Sequence building (ignored on a tween that is not a sequence, and for a `tween` that is
    // dead, already placed in a sequence, or this sequence itself).
    Tween& Append(Tween tween);  // at the current end of the sequence
    Tween& Join(Tween tween);    // at the start of the last appended item
    Tween& Insert(float atSeconds, Tween tween);
    Tween& AppendInterval(float seconds);  // extends the end by `seconds`
    Tween& AppendCallback(std::function<void()> action);
    Tween& InsertCallback(float atSeconds, std::function<void()> action);

    void Play();  // resumes a paused tween
    void Pause();
    // Back to the beginning (values rewound to their start, the delay waited again) and plays.
    void Restart();
    // Stops it where it stands; no completion callback. A tween inside a sequence is only
    // killed with its sequence.
    void Kill();

    bool operator==(const Tween&) const = default;

private:
    friend class TweenManager;
    Tween(std::shared_ptr<TweenManager* const> manager, std::uint32_t slot,
          std::uint32_t generation);
    TweenManager* Manager() const;  // nullptr once the manager is gone

    // Shared with the manager, which clears it when it is destroyed.
    std::shared_ptr<TweenManager* const> _manager;
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

}  // namespace Engine
