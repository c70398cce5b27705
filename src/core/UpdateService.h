// The single place through which plain services and some views get the frame callbacks.
// Registration and removal asked for while a phase iterates are deferred to the end of that
// phase, registrations applied before removals, so callbacks may (un)register anything,
// themselves included.
#pragma once

#include "core/IBaseUpdatable.h"
#include "core/IFixedUpdatable.h"
#include "core/ILateUpdatable.h"
#include "core/IUpdatable.h"
#include "core/SlotSet.h"

namespace Core {

class UpdateService {
public:
    // Adds `updatable` to each phase whose interface it implements (deferred inside a phase).
    void Register(IBaseUpdatable* updatable);
    // Removes `updatable` from each phase it is in (deferred inside a phase).
    void Unregister(IBaseUpdatable* updatable);

    // The three phases, driven by the loop.
    void Update();
    void LateUpdate();
    void FixedUpdate(float deltaTime);

    bool IsLocked() const { return _areUpdatablesLocked; }
    std::size_t UpdatableCount() const { return _updatables.Count(); }

private:
    void AfterUpdate();
    template <typename Action>
    void ProcessQueue(SlotSet<IBaseUpdatable>& queue, Action action);

    SlotSet<IUpdatable> _updatables;
    SlotSet<ILateUpdatable> _lateUpdatables;
    SlotSet<IFixedUpdatable> _fixedUpdatables;
    SlotSet<IBaseUpdatable> _toAddQueue;
    SlotSet<IBaseUpdatable> _toRemoveQueue;
    bool _areUpdatablesLocked = false;
};

}  // namespace Core
