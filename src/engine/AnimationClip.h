// A named animation: a length, timeline events that call the object's handlers by name at
// their time, and an optional sampler that poses the object at a clip time.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

// A timeline event: at `time` seconds into the clip, the handlers named `name` are called.
struct AnimationEvent {
    float time = 0.0f;
    std::string name;
};

class AnimationClip {
public:
    using Sampler = std::function<void(GameObject& object, float time)>;

    // A clip of `length` seconds (negative or NaN count as 0); a looping clip starts over
    // at its end, a one-shot clip holds its last pose.
    AnimationClip(std::string name, float length, bool loops = false);

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }
    bool Loops() const { return _loops; }

    // Adds an event (its time clamped to the clip); events are kept in time order, and those
    // at the same time in the order they were added.
    AnimationClip& AddEvent(float time, std::string name);
    AnimationClip& SetSampler(Sampler sampler);

    const std::vector<AnimationEvent>& Events() const { return _events; }
    // Poses `object` at `time` (nothing without a sampler).
    void Sample(GameObject& object, float time) const;

private:
    std::string _name;
    float _length;
    bool _loops;
    std::vector<AnimationEvent> _events;
    Sampler _sampler;
};

}  // namespace Engine
