// Component: the lifecycle state machine behind Awake, OnEnable, OnDisable and OnDestroy.
#include "engine/Component.h"

#include <utility>

#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace Engine {

Transform& Component::GetTransform() const {
    return _gameObject->GetTransform();
}

EngineContext& Component::Context() const {
    return _gameObject->Context();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    Sync();
}

CoroutineHandle Component::StartCoroutine(Coroutine coroutine) {
    // The object's activity decides, not _enabled, so a disabled component on an active object can
    // still start one.
    if (_destroyed || !_gameObject->ActiveInHierarchy()) {
        return {};  // `coroutine` is dropped unstarted
    }
    return Context().Coroutines().Start(*this, std::move(coroutine));
}

void Component::StopCoroutine(CoroutineHandle handle) {
    Context().Coroutines().Stop(handle);
}

void Component::StopAllCoroutines() {
    Context().Coroutines().StopAll(*this);
}

void Component::FixedUpdate() {
    LeaveForGood(FIXED_UPDATE_WALK);
}

void Component::Update() {
    LeaveForGood(UPDATE_WALK);
}

void Component::LateUpdate() {
    LeaveForGood(LATE_UPDATE_WALK);
}

void Component::LeaveForGood(Walk walk) {
    // The bit is the walk's position in the enum: UPDATE_WALK is 3, so it sets 1 << 3 = 8 and
    // keeps the bits already there.
    _walksLeft = static_cast<std::uint8_t>(_walksLeft | (1u << walk));
    _gameObject->GetScene().Leave(*this, walk);
}

void Component::Sync() {
    if (_destroyed) {
        return;
    }
    Scene& scene = _gameObject->GetScene();
    if (!_gameObject->ActiveInHierarchy()) {
        if (_live) {
            // Cleared before OnDisable, so that a callback that leads back into Sync finds the
            // component already stopped and does not run OnDisable twice.
            _live = false;
            scene.RemoveLive(*this);
            OnDisable();
        }
        // Tested apart from _live, because a disabled component may still own coroutines that have
        // to end with the object's activity.
        if (_awake) {
            scene.Context().ComponentStopped(*this);
        }
        return;
    }
    if (!_awake) {
        // Set before the call, so that a nested Sync from inside Awake cannot run it a second
        // time.
        _awake = true;
        Awake();  // may change the object's activity or this flag; decide afterwards
        if (_destroyed) {
            return;
        }
    }
    const bool shouldLive = _enabled && _gameObject->ActiveInHierarchy();
    if (shouldLive && !_live) {
        _live = true;
        scene.AddLive(*this);
        OnEnable();
    } else if (!shouldLive && _live) {
        _live = false;
        scene.RemoveLive(*this);
        OnDisable();
    }
}

void Component::Teardown() {
    if (_destroyed) {
        return;
    }
    // Set first: from here on SetEnabled has no lifecycle effect, a nested Teardown returns at
    // once and StartCoroutine refuses, so OnDisable cannot add a coroutine to those stopped below.
    _destroyed = true;
    Scene& scene = _gameObject->GetScene();
    if (_live) {
        _live = false;
        scene.RemoveLive(*this);
        OnDisable();
    }
    scene.Context().ComponentStopped(*this);
}

}  // namespace Engine
