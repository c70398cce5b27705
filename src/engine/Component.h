// The base of every behaviour attached to a scene object, with the lifecycle the engine calls.
//
// Awake runs once, when the object is first active in the hierarchy (at once for an object
// that is active when the component is added). OnEnable and OnDisable bracket the time the
// component is enabled on an object active in the hierarchy. Start runs once, before the
// first Update, at the start of the next frame's component step. OnDestroy runs when the
// object is destroyed (at the end of the frame that asked for it), only if Awake ran.
// Build an object under an inactive parent to hand it its services before it wakes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/Coroutine.h"

namespace Engine {

class EngineContext;
class GameObject;
class Scene;
class Transform;

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;
    EngineContext& Context() const;

    bool Enabled() const { return _enabled; }
    // Enables or disables this component alone; its coroutines keep running while disabled.
    void SetEnabled(bool enabled);
    // True between OnEnable and OnDisable: enabled, on an object active in the hierarchy.
    bool IsActiveAndEnabled() const { return _live; }
    bool HasStarted() const { return _started; }

    // Runs `coroutine` up to its first wait, at once, and then in the frame's coroutine step.
    // It stops when the object is deactivated or destroyed (not when only this component is
    // disabled). On an object inactive in the hierarchy nothing runs and the handle is empty.
    CoroutineHandle StartCoroutine(Coroutine coroutine);
    void StopCoroutine(CoroutineHandle handle);
    void StopAllCoroutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Scene;

    // The per-frame steps. A class that does not override one of them leaves that step's walk
    // the first time the walk reaches it (the base body takes it off), so a sprite or a
    // collider costs nothing per frame. Private, so that no override can call them as a base
    // step and take itself off by mistake.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();

    // The scene's lists a component may be on, one walk each (Scene).
    enum Walk : std::uint8_t {
        LIVE_WALK,   // every live component: the broadcasts
        START_WALK,  // live and not started yet
        FIXED_UPDATE_WALK,
        UPDATE_WALK,
        LATE_UPDATE_WALK,
        WALK_COUNT
    };
    static constexpr std::size_t NO_SLOT = static_cast<std::size_t>(-1);

    // Takes this component off `walk` for good: its class leaves that step to the base.
    void LeaveForGood(Walk walk);

    // Brings Awake/OnEnable/OnDisable in line with the object's activity and the flag.
    void Sync();
    // Ends the component's life: OnDisable if it was live, then OnDestroy if it was awake.
    void Teardown();

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awake = false;
    bool _live = false;
    bool _started = false;
    bool _destroyed = false;
    std::uint8_t _walksLeft = 0;  // one bit per Walk whose step the class does not implement
    std::array<std::size_t, WALK_COUNT> _slots{NO_SLOT, NO_SLOT, NO_SLOT, NO_SLOT, NO_SLOT};
};

}  // namespace Engine
