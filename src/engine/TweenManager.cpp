// TweenManager: the node pool behind tween handles, the sequence timeline and the frame step.
#include "engine/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/EngineTime.h"
#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/Transform.h"

namespace Engine {

namespace {

// None of these overloads clamps `t`, so an eased share outside 0 to 1 goes past the ends: from 10
// to 20 at 1.1 gives 21.
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
    return Vector2::LerpUnclamped(a, b, t);
}
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return Vector3::LerpUnclamped(a, b, t);
}
Color Lerp(const Color& a, const Color& b, float t) {
    return Color::LerpUnclamped(a, b, t);
}

// Durations and times from callers: negative or NaN count as 0.
double Sanitize(float seconds) {
    return seconds > 0.0f ? static_cast<double>(seconds) : 0.0;
}

}  // namespace

// What a leaf tween writes to. ApplyLeaf calls Startup once, just before the first Apply; a rewind
// does not call it again, so restarts replay from the same start value.
struct TweenManager::Track {
    virtual ~Track() = default;
    virtual void Startup() = 0;           // takes the start value
    virtual void Apply(float eased) = 0;  // writes the value at that eased share
};

// Animates a value reached through a getter and a setter. The type T picks the Lerp overload, and
// the getter is read once, in Startup.
template <typename T>
struct TweenManager::ValueTrack final : TweenManager::Track {
    ValueTrack(std::function<T()> getter, std::function<void(T)> setter, T endValue)
        : get(std::move(getter)), set(std::move(setter)), end(endValue) {}
    void Startup() override { start = get(); }
    void Apply(float eased) override { set(Lerp(start, end, eased)); }

    std::function<T()> get;
    std::function<void(T)> set;
    T start{};
    T end;
};

// Turns a transform to a fixed rotation. Start and end are both local or both world; in the world
// case the parent's rotation is taken out anew at each write, so the end holds even if the parent
// turns meanwhile.
struct TweenManager::RotationTrack final : TweenManager::Track {
    RotationTrack(Transform& target, Quaternion endRotation, bool isLocal)
        : transform(target), end(endRotation), local(isLocal) {}
    void Startup() override { start = local ? transform.LocalRotation() : transform.Rotation(); }
    void Apply(float eased) override {
        const Quaternion value = Quaternion::Slerp(start, end, eased);
        if (local) {
            transform.SetLocalRotation(value);
        } else {
            transform.SetRotation(value);
        }
    }

    Transform& transform;
    Quaternion start;
    Quaternion end;
    bool local;
};

// Scales the angles instead of blending two rotations, so full turns work: {0, 360, 0} stands at
// 180 degrees halfway, whereas a blend would see equal ends and not move. The turn is multiplied
// on the right, about the object's own axes.
struct TweenManager::RotateAddTrack final : TweenManager::Track {
    RotateAddTrack(Transform& target, Vector3 degrees) : transform(target), by(degrees) {}
    void Startup() override { start = transform.LocalRotation(); }
    void Apply(float eased) override {
        transform.SetLocalRotation(start * Quaternion::Euler(by * eased));
    }

    Transform& transform;
    Quaternion start;
    Vector3 by;
};

// The anchor is a shared cell holding this manager's address. Handles keep the cell and not the
// bare address, so they can tell when the manager is gone.
TweenManager::TweenManager(const EngineTime& time)
    : _time(time), _anchor(std::make_shared<TweenManager*>(this)) {}

// Clears the cell before the members are destroyed, so handles captured in callbacks are already
// inert when the nodes release them.
TweenManager::~TweenManager() {
    *_anchor = nullptr;
}

Tween TweenManager::To(std::function<float()> get, std::function<void(float)> set, float end,
                       float duration) {
    return Make(Kind::Leaf,
                std::make_unique<ValueTrack<float>>(std::move(get), std::move(set), end),
                Sanitize(duration));
}

Tween TweenManager::To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end,
                       float duration) {
    return Make(Kind::Leaf,
                std::make_unique<ValueTrack<Vector2>>(std::move(get), std::move(set), end),
                Sanitize(duration));
}

Tween TweenManager::To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end,
                       float duration) {
    return Make(Kind::Leaf,
                std::make_unique<ValueTrack<Vector3>>(std::move(get), std::move(set), end),
                Sanitize(duration));
}

Tween TweenManager::To(std::function<Color()> get, std::function<void(Color)> set, Color end,
                       float duration) {
    return Make(Kind::Leaf,
                std::make_unique<ValueTrack<Color>>(std::move(get), std::move(set), end),
                Sanitize(duration));
}

Tween TweenManager::Scale(Transform& transform, Vector3 end, float duration) {
    // The lambdas keep this bare pointer, so the transform must outlive the tween; the link is
    // there to have the tween killed with the object. The target lets Kill(&transform) find it.
    Transform* t = &transform;
    return To([t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, end,
              duration)
        .SetTarget(t)
        .SetLink(t->GetGameObject());
}

Tween TweenManager::Scale(Transform& transform, float end, float duration) {
    return Scale(transform, Vector3{end, end, end}, duration);
}

Tween TweenManager::Move(Transform& transform, Vector3 worldEnd, float duration) {
    Transform* t = &transform;
    return To([t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); }, worldEnd,
              duration)
        .SetTarget(t)
        .SetLink(t->GetGameObject());
}

Tween TweenManager::MoveZ(Transform& transform, float worldZ, float duration) {
    Transform* t = &transform;
    return To([t] { return t->Position().z; },
              [t](float z) {
                  // The position is read afresh at each write and only z is replaced, so x and y
                  // remain free for other code or tweens to move.
                  Vector3 position = t->Position();
                  position.z = z;
                  t->SetPosition(position);
              },
              worldZ, duration)
        .SetTarget(t)
        .SetLink(t->GetGameObject());
}

Tween TweenManager::LocalMove(Transform& transform, Vector3 end, float duration) {
    Transform* t = &transform;
    return To([t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, end,
              duration)
        .SetTarget(t)
        .SetLink(t->GetGameObject());
}

Tween TweenManager::Rotate(Transform& transform, Vector3 worldEulerEnd, float duration) {
    return Make(Kind::Leaf,
                std::make_unique<RotationTrack>(transform, Quaternion::Euler(worldEulerEnd), false),
                Sanitize(duration))
        .SetTarget(&transform)
        .SetLink(transform.GetGameObject());
}

Tween TweenManager::LocalRotate(Transform& transform, Vector3 localEulerEnd, float duration) {
    return Make(Kind::Leaf,
                std::make_unique<RotationTrack>(transform, Quaternion::Euler(localEulerEnd), true),
                Sanitize(duration))
        .SetTarget(&transform)
        .SetLink(transform.GetGameObject());
}

Tween TweenManager::LocalRotateAdd(Transform& transform, Vector3 eulerBy, float duration) {
    return Make(Kind::Leaf, std::make_unique<RotateAddTrack>(transform, eulerBy),
                Sanitize(duration))
        .SetTarget(&transform)
        .SetLink(transform.GetGameObject());
}

Tween TweenManager::CreateSequence() {
    // Starts with no length and grows as items are placed. If it stays empty it completes on its
    // first step.
    return Make(Kind::Sequence, nullptr, 0.0);
}

Tween TweenManager::DelayedCall(float seconds, std::function<void()> action) {
    // A leaf without a track: its duration is the wait and its completion action is the call. With
    // 0 seconds it runs on the first step, not inside this function.
    Tween call = Make(Kind::Leaf, nullptr, Sanitize(seconds));
    call.SetEase(Ease::Linear).OnComplete(std::move(action));
    return call;
}

int TweenManager::Kill(const void* target) {
    int killed = 0;
    for (std::uint32_t slot : _roots) {
        const Node& node = At(slot);
        // Only outermost tweens are matched, so the target of a tween inside a sequence does not
        // count. KillSlot merely marks nodes, which leaves the list intact while it is being
        // walked.
        if (node.used && !node.killed && node.parent == NONE && node.target == target) {
            KillSlot(slot);
            ++killed;
        }
    }
    // During a step or a callback the nodes are still in use; the sweep then waits until the depth
    // is back at 0.
    if (_depth == 0) {
        Sweep();
    }
    return killed;
}

int TweenManager::KillAll() {
    int killed = 0;
    for (std::uint32_t slot : _roots) {
        const Node& node = At(slot);
        if (node.used && !node.killed && node.parent == NONE) {
            KillSlot(slot);
            ++killed;
        }
    }
    if (_depth == 0) {
        Sweep();
    }
    return killed;
}

void TweenManager::KillLinked(const GameObject& object) {
    for (std::uint32_t slot : _roots) {
        const Node& node = At(slot);
        // Holds also looks inside sequences, so one nested tween linked to the object takes its
        // whole sequence down.
        if (node.used && !node.killed && node.parent == NONE && Holds(slot, object)) {
            KillSlot(slot);
        }
    }
    if (_depth == 0) {
        Sweep();
    }
}

void TweenManager::Advance() {
    // While the depth is above 0, kills from callbacks only mark nodes, and neither the list nor
    // the pool loses entries under the loop.
    ++_depth;
    const double delta = _time.DeltaTime();
    const std::uint64_t frame = _time.FrameCount();
    const std::size_t count = _roots.size();  // tweens made during the step start next frame
    // Walks by index because a callback may add tweens, which can move the list's storage.
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t slot = _roots[i];
        const Node& node = At(slot);
        // The birth frame also holds back tweens made earlier in this same frame, before the step
        // ran.
        if (node.used && !node.killed && node.parent == NONE && node.bornFrame < frame) {
            Step(slot, delta);
        }
    }
    // Has to come before Sweep, which does nothing while the depth is above 0.
    --_depth;
    Sweep();
}

std::size_t TweenManager::AliveCount() const {
    return static_cast<std::size_t>(std::count_if(_roots.begin(), _roots.end(), [this](auto slot) {
        const Node& node = *_nodes[slot];
        // Counts a sequence as one, whatever it holds. Paused tweens and finished ones that were
        // kept are included.
        return node.used && !node.killed && node.parent == NONE;
    }));
}

Tween TweenManager::Make(Kind kind, std::unique_ptr<Track> track, double duration) {
    std::uint32_t slot;
    if (!_free.empty()) {
        slot = _free.back();
        _free.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(_nodes.size());
        // Each node has its own allocation, so references to nodes stay valid when a callback
        // makes new tweens and the pool grows.
        _nodes.push_back(std::make_unique<Node>());
    }
    Node& node = At(slot);
    node.used = true;
    node.kind = kind;
    node.track = std::move(track);
    node.duration = duration;
    node.bornFrame = _time.FrameCount();
    // Items meant for a sequence are listed here too at first. Once they have a parent the loops
    // skip them, and the next Sweep drops them from the list.
    _roots.push_back(slot);
    return Tween(_anchor, slot, node.generation);
}

TweenManager::Node* TweenManager::Find(const Tween& tween) {
    if (tween.Manager() != this || tween._slot >= _nodes.size()) {
        return nullptr;
    }
    Node& node = At(tween._slot);
    // A killed node is refused at once, even before Sweep has freed it, so its handles go dead at
    // the moment of the kill.
    return node.used && !node.killed && node.generation == tween._generation ? &node : nullptr;
}

const TweenManager::Node* TweenManager::Find(const Tween& tween) const {
    return const_cast<TweenManager*>(this)->Find(tween);
}

void TweenManager::Place(std::uint32_t sequenceSlot, std::uint32_t childSlot, double start) {
    Node& child = At(childSlot);
    start += child.delay;  // a placed tween's delay moves it along the timeline
    child.delay = 0.0;
    child.delayLeft = 0.0;
    child.parent = sequenceSlot;
    Node& sequence = At(sequenceSlot);
    // Finds the place after items with an equal start, so items at the same time run in the order
    // they were added. GotoSequence relies on this sorting to stop early.
    auto position = std::upper_bound(
        sequence.children.begin(), sequence.children.end(), start,
        [](double value, const Child& existing) { return value < existing.start; });
    sequence.children.insert(position, Child{childSlot, start});
    // A tween of 1 second with a delay of 0.5, appended to a sequence of 2, starts at 2.5 and
    // makes it 3.5 long. The maximum keeps an item placed inside from shortening it.
    sequence.duration = std::max(sequence.duration, start + child.duration);
}

void TweenManager::Step(std::uint32_t slot, double delta) {
    Node& node = At(slot);
    if (!node.playing || node.complete || node.killed) {
        return;
    }
    if (node.delayLeft > 0.0) {
        node.delayLeft -= delta;
        if (node.delayLeft > 0.0) {
            return;
        }
        // The part of the step left over after the delay goes to the tween: a delay of 0.1 and a
        // step of 0.25 leave 0.15 to play.
        delta = -node.delayLeft;
        node.delayLeft = 0.0;
    }
    // Rewind raises the cycle, so a changed number afterwards means a callback restarted the tween
    // during this step.
    const std::uint32_t cycle = node.cycle;
    node.elapsed += delta;
    const double position = std::min(node.elapsed, node.duration);
    if (node.kind == Kind::Sequence) {
        GotoSequence(slot, position);
    } else {
        ApplyLeaf(node, position);
    }
    // The callbacks run above may have killed, paused or restarted the tween, and then it must not
    // finish now. A paused one finishes on its first step after it resumes.
    if (!node.killed && node.playing && !node.complete && node.cycle == cycle &&
        node.elapsed >= node.duration) {
        Finish(slot);
    }
}

void TweenManager::GotoSequence(std::uint32_t slot, double position) {
    const std::uint32_t cycle = At(slot).cycle;
    for (std::size_t i = 0; i < At(slot).children.size(); ++i) {
        // A copy, since a callback may add items to this sequence and move its storage. For the
        // same reason the loop looks the list up again on each pass.
        const Child child = At(slot).children[i];
        const double local = position - child.start;
        if (local < 0.0) {
            break;  // children are in start order: the rest are not reached yet
        }
        Node& item = At(child.slot);
        // Finished items are skipped and not written again, so a later item can take over the same
        // value.
        if (item.killed || item.complete) {
            continue;
        }
        if (item.kind == Kind::Callback) {
            if (!item.fired) {
                // Set before the call so that the callback runs once per pass; Rewind clears it
                // for the next.
                item.fired = true;
                ++_depth;
                item.callback();
                --_depth;
            }
        } else {
            // Set from the sequence's position, not added up per frame. An item starting at 1 and
            // lasting 2 stands at 1.5 when the sequence is at 2.5, and is held at 2 and finished
            // from 3 on.
            item.elapsed = std::min(local, item.duration);
            if (item.kind == Kind::Sequence) {
                GotoSequence(child.slot, item.elapsed);
            } else {
                ApplyLeaf(item, item.elapsed);
            }
            if (local >= item.duration && !item.complete) {
                Finish(child.slot);
            }
        }
        const Node& sequence = At(slot);
        if (sequence.killed || sequence.cycle != cycle) {
            return;  // a callback killed or restarted the sequence
        }
    }
}

void TweenManager::ApplyLeaf(Node& node, double position) {
    if (!node.track) {
        return;  // a delayed call: nothing to write
    }
    // The start value is read at the first write, after the delay and any earlier items of the
    // sequence, so it picks up where they left the value.
    if (!node.started) {
        node.started = true;
        node.track->Startup();
    }
    // At 0.5 of 2 seconds the share is 0.25. A duration of 0 would divide by zero, so it counts as
    // done and goes straight to the end.
    const double share = node.duration > 0.0 ? position / node.duration : 1.0;
    node.track->Apply(Easing::Evaluate(node.ease, static_cast<float>(share)));
}

void TweenManager::Rewind(std::uint32_t slot) {
    Node& node = At(slot);
    // Tells a Step or GotoSequence still running further up the call stack that its position is
    // out of date.
    ++node.cycle;
    node.elapsed = 0.0;
    node.delayLeft = node.delay;
    node.complete = false;
    node.fired = false;
    // A tween that never started has no start value to put back, so it is left alone. The started
    // flag stays set, which keeps the first start value for the replay.
    if (node.kind == Kind::Leaf && node.started && node.track) {
        node.track->Apply(Easing::Evaluate(node.ease, 0.0f));
    }
    // Goes backwards so that the earliest item writes last. With one tween from 0 to 5 and the
    // next from 5 to 9 on the same value, this writes 5 and then 0.
    for (std::size_t i = node.children.size(); i-- > 0;) {
        Rewind(At(slot).children[i].slot);
    }
}

void TweenManager::Finish(std::uint32_t slot) {
    Node& node = At(slot);
    // Set before the action runs, so that a restart from inside the action can clear it again.
    node.complete = true;
    const std::uint32_t cycle = node.cycle;
    CallOnComplete(slot);
    // Checked after the action, which may have killed or restarted the tween or switched auto-kill
    // off. Items in a sequence are kept, as a restart of the sequence needs them.
    if (!node.killed && node.autoKill && node.complete && node.cycle == cycle &&
        node.parent == NONE) {
        KillSlot(slot);
    }
    if (_depth == 0) {
        Sweep();
    }
}

void TweenManager::CallOnComplete(std::uint32_t slot) {
    Node& node = At(slot);
    if (!node.onComplete) {
        return;
    }
    const std::uint32_t generation = node.generation;
    // Moved out of the node before the call, so the action can set a new one or kill its own tween
    // without destroying the function that is running.
    std::function<void()> action = std::move(node.onComplete);
    // A moved-from std::function is in an unspecified state. Emptying it makes the test below
    // reliable.
    node.onComplete = nullptr;
    ++_depth;
    action();
    --_depth;
    // Put back only if the action did not set a successor and the slot still belongs to the same
    // tween.
    if (node.generation == generation && !node.onComplete) {
        node.onComplete = std::move(action);  // kept for the next completion after a restart
    }
}

void TweenManager::KillSlot(std::uint32_t slot) {
    Node& node = At(slot);
    if (node.killed) {
        return;
    }
    // Only marks the node and those below it. Their tracks and callbacks live on until Sweep,
    // since one of them may be what is running now.
    node.killed = true;
    _hasKilled = true;
    for (const Child& child : node.children) {
        KillSlot(child.slot);
    }
}

bool TweenManager::Holds(std::uint32_t slot, const GameObject& object) {
    const Node& node = At(slot);
    if (node.link == &object) {
        return true;
    }
    for (const Child& child : node.children) {
        if (Holds(child.slot, object)) {
            return true;
        }
    }
    return false;
}

void TweenManager::Sweep() {
    if (_depth != 0) {
        return;
    }
    // Goes before the freeing, so that a freed slot handed out again by Make is not in the list
    // twice.
    _roots.erase(std::remove_if(_roots.begin(), _roots.end(),
                                [this](std::uint32_t slot) {
                                    const Node& node = At(slot);
                                    return !node.used || node.killed || node.parent != NONE;
                                }),
                 _roots.end());
    // Destroying captured state may mark further nodes, perhaps in slots already passed, so the
    // pass repeats until one ends with nothing new marked.
    while (_hasKilled) {
        _hasKilled = false;
        ++_depth;  // freeing runs destructors of captured state, which may kill more
        for (std::uint32_t slot = 0; slot < _nodes.size(); ++slot) {
            Node& node = At(slot);
            if (node.used && node.killed) {
                // Saved because the reset below wipes it. One higher than before, it makes the old
                // handles fail in Find when the slot is reused.
                const std::uint32_t generation = node.generation + 1;
                std::vector<Child> children = std::move(node.children);
                node = Node{};
                node.generation = generation;
                children.clear();
                node.children = std::move(children);  // keeps its capacity for reuse
                // Offered for reuse only after the reset is done, so a tween made by a destructor
                // meanwhile cannot land in this slot.
                _free.push_back(slot);
            }
        }
        --_depth;
    }
}

void TweenManager::SetEase(const Tween& tween, Ease ease) {
    if (Node* node = Find(tween)) {
        node->ease = ease;
    }
}

void TweenManager::SetDelay(const Tween& tween, float seconds) {
    if (Node* node = Find(tween)) {
        node->delay = Sanitize(seconds);
        // Starts the wait anew, even for a tween already running, which then stands still for that
        // long. On an item already placed it changes nothing, as Step handles outermost tweens
        // only.
        node->delayLeft = node->delay;
    }
}

void TweenManager::SetAutoKill(const Tween& tween, bool autoKill) {
    if (Node* node = Find(tween)) {
        node->autoKill = autoKill;
    }
}

void TweenManager::SetTarget(const Tween& tween, const void* target) {
    if (Node* node = Find(tween)) {
        node->target = target;
    }
}

void TweenManager::SetLink(const Tween& tween, const GameObject& object) {
    if (Node* node = Find(tween)) {
        node->link = &object;
    }
}

void TweenManager::OnComplete(const Tween& tween, std::function<void()> action) {
    if (Node* node = Find(tween)) {
        node->onComplete = std::move(action);
    }
}

void TweenManager::Insert(const Tween& sequence, const Tween& tween, Placement placement,
                          double at) {
    Node* owner = Find(sequence);
    Node* item = Find(tween);
    // An item can have one parent only; in two sequences it would be driven from two timelines.
    if (owner == nullptr || item == nullptr || owner == item || owner->kind != Kind::Sequence ||
        item->parent != NONE) {
        return;
    }
    // Climbs from the sequence to its outermost parent. If B holds A, appending B to A meets B on
    // the way up and is refused; a loop would make the recursive walks endless.
    for (std::uint32_t up = owner->parent; up != NONE; up = At(up).parent) {
        if (up == tween._slot) {
            return;  // `tween` holds this sequence: no cycles
        }
    }
    double start = at;
    if (placement == Placement::Append) {
        start = owner->duration;
        // Noted without the item's own delay, which Place adds later. After an item with a delay
        // of 0.5 is appended at 2, a joined one starts at 2, not 2.5.
        owner->lastAppendStart = start;
    } else if (placement == Placement::Join) {
        start = owner->lastAppendStart;
    }
    Place(sequence._slot, tween._slot, std::max(start, 0.0));
}

void TweenManager::AppendInterval(const Tween& sequence, float seconds) {
    Node* owner = Find(sequence);
    if (owner != nullptr && owner->kind == Kind::Sequence) {
        // Moves the end only: 2 seconds plus 0.5 puts the next appended item at 2.5. The last
        // append start is unchanged, so Join still lines up with the item before the gap.
        owner->duration += Sanitize(seconds);
    }
}

void TweenManager::InsertCallback(const Tween& sequence, Placement placement, double at,
                                  std::function<void()> action) {
    Node* owner = Find(sequence);
    // Refused before Make is called, so that no callback node is left behind without a sequence.
    if (owner == nullptr || owner->kind != Kind::Sequence || !action) {
        return;
    }
    Tween item = Make(Kind::Callback, nullptr, 0.0);
    At(item._slot).callback = std::move(action);
    // Placed like a tween of no length. An appended callback also becomes the item that a
    // following Join lines up with.
    Insert(sequence, item, placement, at);
}

void TweenManager::SetPlaying(const Tween& tween, bool playing) {
    if (Node* node = Find(tween); node != nullptr && node->parent == NONE) {
        // A finished tween does not move again from this alone, since Step skips it until Restart
        // clears its completion.
        node->playing = playing;
    }
}

void TweenManager::Restart(const Tween& tween) {
    Node* node = Find(tween);
    if (node == nullptr || node->parent != NONE) {
        return;
    }
    // Writes the start values at once, not on the next frame. The flag is set afterwards so that a
    // paused tween also runs again.
    Rewind(tween._slot);
    node->playing = true;
}

void TweenManager::Kill(const Tween& tween) {
    Node* node = Find(tween);
    if (node == nullptr || node->parent != NONE) {
        return;
    }
    KillSlot(tween._slot);
    if (_depth == 0) {
        Sweep();
    }
}

}  // namespace Engine
