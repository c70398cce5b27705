// The base of every behaviour attached to a scene object, with the lifecycle the engine calls.
//
// Awake runs once, when the object is first active in the hierarchy (at once for an object
// that is active when the component is added). OnEnable and OnDisable bracket the time the
// component is enabled on an object active in the hierarchy. Start runs once, before the
// first Update, at the start of the next frame's component step. OnDestroy runs when the
// object is destroyed (at the end of the frame that asked for it), only if Awake ran.
// Build an object under an inactive parent to hand it its services before it wakes.
#pragma once

#include <cstddef>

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
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Scene;

    static constexpr std::size_t NO_SLOT = static_cast<std::size_t>(-1);

    // Brings Awake/OnEnable/OnDisable in line with the object's activity and the flag.
    void Sync();
    // Ends the component's life: OnDisable if it was live, then OnDestroy if it was awake.
    void Teardown();

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awake = false;
    bool _live = false;
    bool _started = false;
    bool _startQueued = false;
    bool _destroyed = false;
    std::size_t _liveSlot = NO_SLOT;  // index in the scene's list of live components
};

}  // namespace Engine
