// UpdateService: the frame-callback dispatcher with deferred (un)registration.
#include "core/UpdateService.h"

namespace Core {

// Sorts each object by its interfaces into one set per phase. A phase raises the lock, calls the
// members of its set, then hands over to AfterUpdate, which replays the waiting requests through
// the same Register and Unregister.
void UpdateService::Register(IBaseUpdatable* updatable) {
    if (_areUpdatablesLocked) {
        _toAddQueue.Add(updatable);
        return;
    }
    if (auto* u = dynamic_cast<IUpdatable*>(updatable)) {
        _updatables.Add(u);
    }
    if (auto* u = dynamic_cast<ILateUpdatable*>(updatable)) {
        _lateUpdatables.Add(u);
    }
    if (auto* u = dynamic_cast<IFixedUpdatable*>(updatable)) {
        _fixedUpdatables.Add(u);
    }
}

void UpdateService::Unregister(IBaseUpdatable* updatable) {
    if (_areUpdatablesLocked) {
        // Until the phase ends the object keeps its place in the sets, and the replay casts this
        // pointer again, so it must stay alive until then.
        _toRemoveQueue.Add(updatable);
        return;
    }
    if (auto* u = dynamic_cast<IUpdatable*>(updatable)) {
        _updatables.Remove(u);
    }
    if (auto* u = dynamic_cast<ILateUpdatable*>(updatable)) {
        _lateUpdatables.Remove(u);
    }
    if (auto* u = dynamic_cast<IFixedUpdatable*>(updatable)) {
        _fixedUpdatables.Remove(u);
    }
}

void UpdateService::Update() {
    _areUpdatablesLocked = true;
    _updatables.ForEach([](IUpdatable* u) { u->Update(); });
    AfterUpdate();
}

void UpdateService::LateUpdate() {
    _areUpdatablesLocked = true;
    _lateUpdatables.ForEach([](ILateUpdatable* u) { u->LateUpdate(); });
    AfterUpdate();
}

void UpdateService::FixedUpdate(float deltaTime) {
    _areUpdatablesLocked = true;
    _fixedUpdatables.ForEach([deltaTime](IFixedUpdatable* u) { u->FixedUpdate(deltaTime); });
    AfterUpdate();
}

void UpdateService::AfterUpdate() {
    // Lowered first: with the lock still up, the replayed calls would go back into the queues.
    _areUpdatablesLocked = false;
    ProcessQueue(_toAddQueue, [this](IBaseUpdatable* u) { Register(u); });
    // An object both added and removed during one phase therefore ends up out, whichever was asked
    // for first.
    ProcessQueue(_toRemoveQueue, [this](IBaseUpdatable* u) { Unregister(u); });
}

template <typename Action>
void UpdateService::ProcessQueue(SlotSet<IBaseUpdatable>& queue, Action action) {
    if (queue.Empty()) {
        return;
    }
    queue.ForEach(action);
    queue.Clear();
}

}  // namespace Core
