// GameObject: the hierarchy, activation cascades and component ownership.
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/EngineContext.h"
#include "engine/Scene.h"

namespace Engine {

// Builds one node of the object tree and keeps its activity, ownership and destruction marks
// consistent as the tree changes. Each node owns its children and components, and activity in the
// hierarchy is cached per node: a change first rewrites the flags of the whole subtree through
// MarkHierarchy, then SyncHierarchy lets the components react. Reparenting moves the owning
// pointer from one child list to another, so the object itself never changes address. Destroy
// hands the object to the scene, and whatever joins an object already marked for destruction takes
// on the mark as well.
GameObject::GameObject(Scene& scene, std::string name, GameObject* parent)
    : _scene(scene),
      _name(std::move(name)),
      _parent(parent),
      _transform(*this),
      _activeInHierarchy(parent == nullptr || parent->_activeInHierarchy) {}

GameObject::~GameObject() {
    // Normally Scene::DestroyNow has torn everything down; this only makes sure nothing the
    // scene or the timers hold can point at the freed components.
    for (auto& component : _components) {
        if (component->_live) {
            component->_live = false;
            _scene.RemoveLive(*component);
        }
        if (component->_awake) {
            _scene.Context().ComponentStopped(*component);
        }
    }
    // Frees the children while this object's own members are still intact; left to member
    // destruction, they would go after the transform and the components.
    _children.clear();
}

// The walk stops at the object without a parent, so the hidden root adds no name. It collects
// upwards, for example Button then Panel, and is read backwards to give "Panel/Button".
std::string GameObject::Path() const {
    std::vector<const GameObject*> chain;
    for (const GameObject* object = this; object->_parent != nullptr; object = object->_parent) {
        chain.push_back(object);
    }
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) {
            path += '/';
        }
        path += (*it)->_name;
    }
    return path;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    _activeSelf = active;
    // Under an inactive parent, switching on only records the wish: now stays false, equals the
    // cached flag, and no component is touched until the parent is activated.
    const bool now = active && (_parent == nullptr || _parent->_activeInHierarchy);
    if (now == _activeInHierarchy) {
        return;
    }
    // Flags are settled for the whole subtree before any component reacts, so a callback that asks
    // about another object below sees the new state.
    MarkHierarchy(now);
    SyncHierarchy();
}

// A top-level object does have a parent, the hidden root, recognised by having no parent itself;
// callers get nullptr instead.
GameObject* GameObject::Parent() const {
    return _parent != nullptr && _parent->_parent != nullptr ? _parent : nullptr;
}

bool GameObject::SetParent(GameObject* parent, bool keepWorldPose) {
    GameObject* target = parent != nullptr ? parent : _scene._root.get();
    if (_parent == nullptr) {
        return false;  // the hidden root stays where it is
    }
    // Walking up from the target finds this object if the target is the object itself or lies
    // below it. Accepting that would form a cycle of owners cut off from the root, so it is
    // refused before anything changes.
    for (const GameObject* up = target; up != nullptr; up = up->_parent) {
        if (up == this) {
            return false;
        }
    }
    // Read while the old parent is still in place; the setters further down run under the new one.
    const Vector3 worldPosition = _transform.Position();
    const Quaternion worldRotation = _transform.Rotation();
    std::unique_ptr<GameObject> self = _parent->DetachChild(*this);
    _parent = target;
    // Appending happens even when the parent stays the same, which then moves the object to the
    // last place.
    target->_children.push_back(std::move(self));
    if (target->_destroying) {
        MarkDestroying();  // goes with its new parent at the end of the frame
    }
    if (keepWorldPose) {
        _transform.SetPosition(worldPosition);
        _transform.SetRotation(worldRotation);
    }
    const bool now = _activeSelf && target->_activeInHierarchy;
    if (now != _activeInHierarchy) {
        MarkHierarchy(now);
        SyncHierarchy();
    }
    return true;
}

std::size_t GameObject::SiblingIndex() const {
    if (_parent == nullptr) {
        return 0;
    }
    const auto& siblings = _parent->_children;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return i;
        }
    }
    return 0;
}

void GameObject::SetSiblingIndex(std::size_t index) {
    if (_parent == nullptr) {
        return;
    }
    auto& siblings = _parent->_children;
    const std::size_t from = SiblingIndex();
    // The clamp uses the count before removal, and the result is the final index. With A B C D,
    // moving B to 9 gives 3: removal leaves A C D, and inserting at 3 gives A C D B.
    const std::size_t to = std::min(index, siblings.size() - 1);
    std::unique_ptr<GameObject> self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(to), std::move(self));
}

// For "Panel/Button" the first round matches Panel and leaves "Button" for the next. There is no
// backtracking: if the first Panel lacks a Button, a second Panel is not tried. An empty path
// gives nullptr, not this object.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : current->_children) {
            if (child->_name == name) {
                next = child.get();
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current == this ? nullptr : const_cast<GameObject*>(current);
}

GameObject& GameObject::CreateChild(std::string name) {
    _children.push_back(std::make_unique<GameObject>(_scene, std::move(name), this));
    GameObject& child = *_children.back();
    if (_destroying) {
        child._destroying = true;  // goes with this object at the end of the frame
    }
    return child;
}

void GameObject::Destroy() {
    _scene.Destroy(*this);
}

EngineContext& GameObject::Context() const {
    return _scene.Context();
}

Component& GameObject::Adopt(std::unique_ptr<Component> component) {
    // Set before Sync, which may wake the component and run code that needs its object.
    component->_gameObject = this;
    _components.push_back(std::move(component));
    Component& added = *_components.back();
    if (_destroying) {
        added._destroyed = true;  // its object is already on its way out
    } else {
        added.Sync();
    }
    return added;
}

void GameObject::MarkHierarchy(bool activeInHierarchy) {
    _activeInHierarchy = activeInHierarchy;
    for (auto& child : _children) {
        // A child switched off itself is already inactive in the hierarchy, as is everything below
        // it, so its subtree needs no change either way.
        if (child->_activeSelf) {
            child->MarkHierarchy(activeInHierarchy);
        }
    }
}

void GameObject::SyncHierarchy() {
    // Indices, not iterators: a callback may add components or children as we go.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        _components[i]->Sync();
    }
    for (std::size_t i = 0; i < _children.size(); ++i) {
        if (_children[i]->_activeSelf) {
            _children[i]->SyncHierarchy();
        }
    }
}

void GameObject::MarkDestroying() {
    _destroying = true;
    for (auto& child : _children) {
        child->MarkDestroying();
    }
}

// Hands ownership to the caller; dropping the result would free the child. The pointer is moved
// out before the erase so that erasing removes only an empty slot.
std::unique_ptr<GameObject> GameObject::DetachChild(GameObject& child) {
    auto it = std::find_if(_children.begin(), _children.end(),
                           [&child](const auto& held) { return held.get() == &child; });
    if (it == _children.end()) {
        return nullptr;
    }
    std::unique_ptr<GameObject> detached = std::move(*it);
    _children.erase(it);
    return detached;
}

}  // namespace Engine
