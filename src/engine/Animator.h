// Plays an object's animation clips: a resting clip, and clips started by named triggers.
// Clips advance in the frame's tween step by game time; their timeline events go to every
// IAnimationEventReceiver on the same object, in component order. Disabling the animator (or
// hiding its object) returns it to its resting clip and clears pending triggers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimationClip.h"
#include "engine/Component.h"

namespace Engine {

class Animator : public Component {
public:
    // The id of a trigger name (stable across runs and platforms).
    static std::uint32_t TriggerId(std::string_view name);

    void AddClip(AnimationClip clip);
    // The clip played when nothing else plays (looping or holding its pose); none by default.
    void SetRestingClip(std::string_view clipName);
    // Makes trigger `triggerName` start clip `clipName` from its beginning.
    void AddTrigger(std::string_view triggerName, std::string_view clipName);

    // Sets a trigger; the next advance consumes it and starts its clip.
    void SetTrigger(std::string_view triggerName);
    void SetTrigger(std::uint32_t triggerId);
    void ResetTrigger(std::uint32_t triggerId);

    // The clip playing now (nullptr when none) and the time into it.
    const AnimationClip* CurrentClip() const;
    float ClipTime() const { return _time; }
    bool IsPlaying(std::string_view clipName) const;
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    // The frame step, run by the context for every live animator.
    void Advance(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr int NO_CLIP = -1;

    struct Trigger {
        std::uint32_t id;
        int clip;
    };

    int FindClip(std::string_view clipName) const;
    void Play(int clip);
    // Fires the current clip's events in (from, to], or [0, to] when `fromStart`. Returns
    // false when a handler stopped this animator.
    bool FireEvents(float from, float to, bool fromStart);
    bool StillRunning(int clip, std::uint32_t playCount) const;

    std::vector<AnimationClip> _clips;
    std::vector<Trigger> _triggers;
    std::vector<std::uint32_t> _pending;  // triggers set, in order
    int _resting = NO_CLIP;
    int _current = NO_CLIP;
    float _time = 0.0f;
    float _speed = 1.0f;
    bool _fresh = false;           // the current clip has not advanced yet
    std::uint32_t _playCount = 0;  // changes whenever a clip (re)starts or the state resets
};

}  // namespace Engine
