// Scene: the object tree, the walks over live components and deferred destruction.
#include "engine/Scene.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/EngineContext.h"

namespace Engine {

// Runs components through walks: lists of pointers in which a component remembers its own slot, so
// joining and leaving need no search. The frame steps and broadcasts share one loop, ForEach.
// While it runs, leaving a list only blanks the entry, and the gaps are closed once the outermost
// walk ends. Destruction has two phases: Destroy marks and queues an object, then FlushDestroyed
// runs its callbacks and frees it, so an object destroyed from a callback outlives that callback.
Scene::Scene(EngineContext& context)
    : _context(context), _root(std::make_unique<GameObject>(*this, std::string{}, nullptr)) {}

// Done in the body, while the members still exist, because the destruction callbacks can reach
// back into the walks, the queue and the root.
Scene::~Scene() {
    DestroyAll();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    GameObject& owner = parent != nullptr ? *parent : *_root;
    return owner.CreateChild(std::move(name));
}

GameObject* Scene::Find(std::string_view path) const {
    return _root->FindChild(path);
}

void Scene::Destroy(GameObject& object) {
    // An object already marked is not queued again, which would have it freed twice; the root is
    // never destroyed this way.
    if (object._destroying || &object == _root.get()) {
        return;
    }
    object.MarkDestroying();
    _toDestroy.push_back(&object);
}

void Scene::FlushDestroyed() {
    while (!_toDestroy.empty()) {
        _destroyBatch.clear();
        // Callbacks may call Destroy, which appends to _toDestroy. Looping over a separate batch
        // keeps the iteration valid, and the outer loop picks up the newcomers.
        _destroyBatch.swap(_toDestroy);
        // An object queued after its ancestor was already marked and never queued, so every
        // entry is still alive until the ancestor queued before it is freed; free in order.
        for (GameObject* object : _destroyBatch) {
            DestroyNow(*object);
        }
    }
    _destroyBatch.clear();
}

void Scene::DestroyAll() {
    FlushDestroyed();
    // The child count is read afresh on each pass, since callbacks can create or destroy other
    // top-level objects.
    while (_root->ChildCount() > 0) {
        GameObject& last = _root->Child(_root->ChildCount() - 1);
        Destroy(last);
        FlushDestroyed();
    }
}

void Scene::DestroyNow(GameObject& object) {
    std::vector<GameObject*> subtree;
    subtree.push_back(&object);
    // Breadth first: A with children B and C, and D under B, gives A, B, C, D. Indexing is needed
    // because push_back may move the vector's storage.
    for (std::size_t i = 0; i < subtree.size(); ++i) {  // hierarchy order
        for (std::size_t c = 0; c < subtree[i]->ChildCount(); ++c) {
            subtree.push_back(&subtree[i]->Child(c));
        }
    }
    std::vector<Component*> components;
    for (GameObject* member : subtree) {
        for (auto& component : member->_components) {
            components.push_back(component.get());
        }
    }
    // Teardown finishes for the whole subtree before the first OnDestroy, and nothing is freed
    // until both passes are over, so the gathered pointers stay usable throughout.
    for (Component* component : components) {
        component->Teardown();
    }
    for (Component* component : components) {
        if (component->_awake) {
            component->OnDestroy();
        }
    }
    for (GameObject* member : subtree) {
        _context.ObjectDestroyed(*member);
    }
    // Detaching hands over ownership, and the reset frees the object; `object` must not be touched
    // afterwards.
    if (object._parent != nullptr) {
        std::unique_ptr<GameObject> owned = object._parent->DetachChild(object);
        owned.reset();
    }
}

template <typename Step>
void Scene::ForEach(Component::Walk walk, Step step, bool includeNew) {
    // A non-zero depth stops Leave from compacting, which would shift entries under the running
    // index. Entries are reached by index because a step may also append to the list.
    ++_walking;
    const std::vector<Component*>& entries = _walks[walk].entries;
    const std::size_t count = entries.size();  // those joining during the walk wait
    for (std::size_t i = 0; i < (includeNew ? entries.size() : count); ++i) {
        if (Component* component = entries[i]) {
            step(*component);
        }
    }
    if (--_walking == 0) {
        // Every list is checked, not just this one, because a component disabled during a step
        // leaves holes in each walk it was on.
        for (std::size_t w = 0; w < _walks.size(); ++w) {
            if (_walks[w].holes != 0) {
                Compact(static_cast<Component::Walk>(w));
            }
        }
    }
}

void Scene::RunStarts() {
    ForEach(
        Component::START_WALK,
        [this](Component& component) {
            // Leaving first and setting the flag before Start means a component that disables and
            // re-enables itself inside Start does not rejoin this walk.
            Leave(component, Component::START_WALK);
            if (!component._started) {
                component._started = true;
                component.Start();
            }
        },
        true);
}

void Scene::RunFixedUpdate() {
    ForEach(
        Component::FIXED_UPDATE_WALK,
        [](Component& component) {
            // A component that became live after RunStarts is already listed here but is skipped
            // until it has started.
            if (component._started && component._live) {
                component.FixedUpdate();
            }
        },
        false);
}

void Scene::RunUpdate() {
    ForEach(
        Component::UPDATE_WALK,
        [](Component& component) {
            if (component._started && component._live) {
                component.Update();
            }
        },
        false);
}

void Scene::RunLateUpdate() {
    ForEach(
        Component::LATE_UPDATE_WALK,
        [](Component& component) {
            if (component._started && component._live) {
                component.LateUpdate();
            }
        },
        false);
}

void Scene::BroadcastPause(bool paused) {
    // Unlike the update steps, the broadcasts also reach live components that have not started
    // yet.
    ForEach(
        Component::LIVE_WALK,
        [paused](Component& component) { component.OnApplicationPause(paused); }, false);
}

void Scene::BroadcastFocus(bool focused) {
    ForEach(
        Component::LIVE_WALK,
        [focused](Component& component) { component.OnApplicationFocus(focused); }, false);
}

void Scene::BroadcastQuit() {
    ForEach(
        Component::LIVE_WALK, [](Component& component) { component.OnApplicationQuit(); }, false);
}

std::size_t Scene::LiveComponentCount() const {
    const WalkList& live = _walks[Component::LIVE_WALK];
    return live.entries.size() - live.holes;
}

void Scene::AddLive(Component& component) {
    Join(component, Component::LIVE_WALK);
    if (!component._started) {
        Join(component, Component::START_WALK);
    }
    for (const Component::Walk step :
         {Component::FIXED_UPDATE_WALK, Component::UPDATE_WALK, Component::LATE_UPDATE_WALK}) {
        if ((component._walksLeft & (1u << step)) == 0) {
            Join(component, step);
        }
    }
}

void Scene::RemoveLive(Component& component) {
    for (std::size_t w = 0; w < _walks.size(); ++w) {
        Leave(component, static_cast<Component::Walk>(w));
    }
}

void Scene::Join(Component& component, Component::Walk walk) {
    std::size_t& slot = component._slots[walk];
    if (slot != Component::NO_SLOT) {
        return;
    }
    WalkList& list = _walks[walk];
    // From here until it leaves, entries[slot] points to this component; Leave and Compact depend
    // on that.
    slot = list.entries.size();
    list.entries.push_back(&component);
}

void Scene::Leave(Component& component, Component::Walk walk) {
    std::size_t& slot = component._slots[walk];
    if (slot == Component::NO_SLOT) {
        return;
    }
    WalkList& list = _walks[walk];
    list.entries[slot] = nullptr;
    slot = Component::NO_SLOT;
    ++list.holes;
    // Compacting on every removal would make hiding or destroying n components cost n^2
    // (a world of thousands of planets hides and frees that many at once); waiting until
    // half the slots are holes keeps each removal's share constant. A walk compacts anyway.
    if (_walking == 0 && 2 * list.holes > list.entries.size()) {
        Compact(walk);
    }
}

void Scene::Compact(Component::Walk walk) {
    WalkList& list = _walks[walk];
    if (list.holes == 0) {
        return;
    }
    std::size_t kept = 0;
    // Survivors slide forward in place, keeping their order: A, null, B, null, C becomes A, B, C
    // with slots 0, 1, 2. The write position never passes the read position.
    for (Component* component : list.entries) {
        if (component != nullptr) {
            component->_slots[walk] = kept;
            list.entries[kept++] = component;
        }
    }
    list.entries.resize(kept);
    list.holes = 0;
}

}  // namespace Engine
