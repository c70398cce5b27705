// Scene: the object tree, the walks over live components and deferred destruction.
#include "engine/Scene.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/EngineContext.h"

namespace Engine {

Scene::Scene(EngineContext& context)
    : _context(context), _root(std::make_unique<GameObject>(*this, std::string{}, nullptr)) {}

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
    if (object._destroying || &object == _root.get()) {
        return;
    }
    object.MarkDestroying();
    _toDestroy.push_back(&object);
}

void Scene::FlushDestroyed() {
    while (!_toDestroy.empty()) {
        _destroyBatch.clear();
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
    while (_root->ChildCount() > 0) {
        GameObject& last = _root->Child(_root->ChildCount() - 1);
        Destroy(last);
        FlushDestroyed();
    }
}

void Scene::DestroyNow(GameObject& object) {
    std::vector<GameObject*> subtree;
    subtree.push_back(&object);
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
    if (object._parent != nullptr) {
        std::unique_ptr<GameObject> owned = object._parent->DetachChild(object);
        owned.reset();
    }
}

template <typename Step>
void Scene::ForEachLive(Step step, bool includeNew) {
    ++_walking;
    const std::size_t count = _live.size();
    for (std::size_t i = 0; i < (includeNew ? _live.size() : count); ++i) {
        if (Component* component = _live[i]) {
            step(*component);
        }
    }
    if (--_walking == 0) {
        CompactLive();
    }
}

void Scene::RunStarts() {
    ForEachLive(
        [](Component& component) {
            if (!component._started) {
                component._started = true;
                component.Start();
            }
        },
        true);
}

void Scene::RunFixedUpdate() {
    ForEachLive(
        [](Component& component) {
            if (component._started && component._live) {
                component.FixedUpdate();
            }
        },
        false);
}

void Scene::RunUpdate() {
    ForEachLive(
        [](Component& component) {
            if (component._started && component._live) {
                component.Update();
            }
        },
        false);
}

void Scene::RunLateUpdate() {
    ForEachLive(
        [](Component& component) {
            if (component._started && component._live) {
                component.LateUpdate();
            }
        },
        false);
}

void Scene::BroadcastPause(bool paused) {
    ForEachLive([paused](Component& component) { component.OnApplicationPause(paused); }, false);
}

void Scene::BroadcastFocus(bool focused) {
    ForEachLive([focused](Component& component) { component.OnApplicationFocus(focused); }, false);
}

void Scene::BroadcastQuit() {
    ForEachLive([](Component& component) { component.OnApplicationQuit(); }, false);
}

std::size_t Scene::LiveComponentCount() const {
    return static_cast<std::size_t>(
        std::count_if(_live.begin(), _live.end(),
                      [](const Component* component) { return component != nullptr; }));
}

void Scene::AddLive(Component& component) {
    component._liveSlot = _live.size();
    _live.push_back(&component);
}

void Scene::RemoveLive(Component& component) {
    if (component._liveSlot == Component::NO_SLOT) {
        return;
    }
    _live[component._liveSlot] = nullptr;
    component._liveSlot = Component::NO_SLOT;
    ++_liveHoles;
    // Compacting on every removal would make hiding or destroying n components cost n^2
    // (a world of thousands of planets hides and frees that many at once); waiting until
    // half the slots are holes keeps each removal's share constant. A walk compacts anyway.
    if (_walking == 0 && 2 * _liveHoles > _live.size()) {
        CompactLive();
    }
}

void Scene::CompactLive() {
    if (_liveHoles == 0) {
        return;
    }
    std::size_t kept = 0;
    for (Component* component : _live) {
        if (component != nullptr) {
            component->_liveSlot = kept;
            _live[kept++] = component;
        }
    }
    _live.resize(kept);
    _liveHoles = 0;
}

}  // namespace Engine
