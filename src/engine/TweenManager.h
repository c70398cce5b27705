// Every tween, sequence and delayed call of one context, advanced once per frame (the frame's
// tween step) by the frame's game time, so the time scale and pauses apply to them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Color.h"
#include "engine/Easing.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace Engine {

class EngineTime;
class GameObject;
class Transform;

class TweenManager {
public:
    explicit TweenManager(const EngineTime& time);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // A tween from the value `get` reads when it starts to `end`, written through `set`. Give
    // it a target and a link when it writes into a scene object (the Transform tweens do).
    Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
    Tween To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end,
             float duration);
    Tween To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end,
             float duration);
    Tween To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);

    // Transform tweens; their target is the transform, their link its object.
    Tween Scale(Transform& transform, Vector3 end, float duration);  // local scale
    Tween Scale(Transform& transform, float end, float duration);    // uniform local scale
    Tween Move(Transform& transform, Vector3 worldEnd, float duration);
    Tween MoveZ(Transform& transform, float worldZ, float duration);
    Tween LocalMove(Transform& transform, Vector3 end, float duration);
    // To an absolute rotation (Euler degrees), along the shorter arc.
    Tween Rotate(Transform& transform, Vector3 worldEulerEnd, float duration);
    Tween LocalRotate(Transform& transform, Vector3 localEulerEnd, float duration);
    // Adds `eulerBy` (degrees, may exceed 360) about the object's own axes to the rotation it
    // has when the tween starts.
    Tween LocalRotateAdd(Transform& transform, Vector3 eulerBy, float duration);

    // Colour and alpha tweens for a component with GetColor() and SetColor(Color) (a sprite, a
    // label, an interface image); the component is the target, its object the link.
    template <typename Tinted>
    Tween ColorTo(Tinted& component, Color end, float duration);
    template <typename Tinted>
    Tween Fade(Tinted& component, float alpha, float duration);

    Tween CreateSequence();
    // Calls `action` once, `seconds` of game time from now (at the earliest on the next frame).
    Tween DelayedCall(float seconds, std::function<void()> action);

    // Kills the standalone tweens and sequences with this target; returns how many.
    int Kill(const void* target);
    int KillAll();
    // Kills every tween that writes into `object`, and every sequence holding one.
    void KillLinked(const GameObject& object);

    // The frame step.
    void Advance();
    std::size_t AliveCount() const;  // standalone tweens and sequences not killed

private:
    friend class Tween;

    struct Track;  // what a leaf tween writes; defined with the tracks in the .cpp
    template <typename T>
    struct ValueTrack;
    struct RotationTrack;
    struct RotateAddTrack;
    enum class Kind { Leaf, Sequence, Callback };
    static constexpr std::uint32_t NONE = static_cast<std::uint32_t>(-1);

    struct Child {
        std::uint32_t slot;
        double start;
    };

    struct Node {
        std::uint32_t generation = 0;
        bool used = false;
        Kind kind = Kind::Leaf;
        std::unique_ptr<Track> track;    // leaves
        std::function<void()> callback;  // callback items of sequences
        std::function<void()> onComplete;
        std::vector<Child> children;  // sequences, by start time
        double duration = 0.0;
        double lastAppendStart = 0.0;
        double delay = 0.0;
        double delayLeft = 0.0;
        double elapsed = 0.0;
        Ease ease = Easing::DEFAULT;
        const void* target = nullptr;
        const GameObject* link = nullptr;
        std::uint32_t parent = NONE;
        std::uint64_t bornFrame = 0;
        bool autoKill = true;
        bool playing = true;
        bool started = false;  // start values taken
        bool complete = false;
        bool fired = false;  // callback items, once per pass of their sequence
        bool killed = false;
        std::uint32_t cycle = 0;  // counts restarts, so a walk can tell it was restarted
    };

    Tween Make(Kind kind, std::unique_ptr<Track> track, double duration);
    Node* Find(const Tween& tween);
    const Node* Find(const Tween& tween) const;
    Node& At(std::uint32_t slot) { return *_nodes[slot]; }
    void Place(std::uint32_t sequenceSlot, std::uint32_t childSlot, double start);
    void Step(std::uint32_t slot, double delta);
    // Brings a sequence's children to `position` on its timeline.
    void GotoSequence(std::uint32_t slot, double position);
    // Applies a leaf at `position` on its own timeline (taking start values on first use).
    void ApplyLeaf(Node& node, double position);
    void Rewind(std::uint32_t slot);
    void Finish(std::uint32_t slot);
    void KillSlot(std::uint32_t slot);
    bool Holds(std::uint32_t slot, const GameObject& object);
    void Sweep();

    // Tween's operations.
    void SetEase(const Tween& tween, Ease ease);
    void SetDelay(const Tween& tween, float seconds);
    void SetAutoKill(const Tween& tween, bool autoKill);
    void SetTarget(const Tween& tween, const void* target);
    void SetLink(const Tween& tween, const GameObject& object);
    void OnComplete(const Tween& tween, std::function<void()> action);
    // Places `tween` in `sequence`: at `at`, or (append) at its end, or (join) at the start
    // of the last appended item.
    enum class Placement { At, Append, Join };
    void Insert(const Tween& sequence, const Tween& tween, Placement placement, double at);
    void AppendInterval(const Tween& sequence, float seconds);
    void InsertCallback(const Tween& sequence, Placement placement, double at,
                        std::function<void()> action);
    // Calls a node's completion callback in a way that survives the callback replacing it.
    void CallOnComplete(std::uint32_t slot);
    void SetPlaying(const Tween& tween, bool playing);
    void Restart(const Tween& tween);
    void Kill(const Tween& tween);

    const EngineTime& _time;
    // What every handle holds: this manager, cleared (under the handles) when it is destroyed.
    std::shared_ptr<TweenManager*> _anchor;
    std::vector<std::unique_ptr<Node>> _nodes;  // stable addresses: callbacks may add more
    std::vector<std::uint32_t> _free;
    std::vector<std::uint32_t> _roots;  // standalone tweens and sequences, in creation order
    int _depth = 0;                     // nesting of advances and callbacks; freeing waits for 0
    bool _hasKilled = false;
};

template <typename Tinted>
Tween TweenManager::ColorTo(Tinted& component, Color end, float duration) {
    Tinted* c = &component;
    return To([c] { return Color(c->GetColor()); }, [c](Color v) { c->SetColor(v); }, end, duration)
        .SetTarget(c)
        .SetLink(c->GetGameObject());
}

template <typename Tinted>
Tween TweenManager::Fade(Tinted& component, float alpha, float duration) {
    Tinted* c = &component;
    return To([c] { return c->GetColor().a; },
              [c](float a) {
                  Color color = c->GetColor();
                  color.a = a;
                  c->SetColor(color);
              },
              alpha, duration)
        .SetTarget(c)
        .SetLink(c->GetGameObject());
}

}  // namespace Engine
