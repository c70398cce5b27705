// A scene object: a name, an active flag, a parent, children in order, a Transform and
// components. Objects are created and owned by the Scene (or by their parent).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"

namespace Engine {

class EngineContext;
class Scene;

class GameObject {
public:
    // Objects are made through Scene::CreateObject or CreateChild.
    GameObject(Scene& scene, std::string name, GameObject* parent);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // The names from the top of the scene down to this object, joined by "/".
    std::string Path() const;

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    // Shows or hides the object. Components below an object that changes its activity in the
    // hierarchy are woken, enabled or disabled in hierarchy order (the object's own first,
    // then each child's subtree in child order).
    void SetActive(bool active);

    GameObject* Parent() const;  // nullptr at the top of the scene
    // Moves the object under `parent` (nullptr: the top of the scene), as its last child.
    // With `keepWorldPose` the world position and rotation are kept, else the local ones.
    // Returns false (and changes nothing) when `parent` is the object itself or below it.
    bool SetParent(GameObject* parent, bool keepWorldPose = false);
    std::size_t ChildCount() const { return _children.size(); }
    GameObject& Child(std::size_t index) const { return *_children[index]; }
    std::size_t SiblingIndex() const;
    // Moves the object among its siblings (clamped to the last place); draw order follows.
    void SetSiblingIndex(std::size_t index);
    // The descendant at `path` ("Panel/Button", names of children level by level), active
    // or not; the first child of a name wins. nullptr when there is none.
    GameObject* FindChild(std::string_view path) const;
    // A new active child, placed last.
    GameObject& CreateChild(std::string name);

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    // Adds a component built from `args`; it wakes at once when the object is active.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);
    // The first component of type T (or derived from it) on this object, or nullptr.
    template <typename T>
    T* GetComponent() const;
    // The first T on this object or below it, in hierarchy order; inactive objects only when
    // `includeInactive`.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    // Every T on this object and below it, in hierarchy order, appended to `out`.
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    std::size_t ComponentCount() const { return _components.size(); }
    Component& ComponentAt(std::size_t index) const { return *_components[index]; }

    // Destroys the object and everything below it at the end of the current frame.
    void Destroy();
    bool IsDestroying() const { return _destroying; }

    Scene& GetScene() const { return _scene; }
    EngineContext& Context() const;

private:
    friend class Scene;

    Component& Adopt(std::unique_ptr<Component> component);
    void MarkHierarchy(bool activeInHierarchy);
    void SyncHierarchy();
    void MarkDestroying();
    std::unique_ptr<GameObject> DetachChild(GameObject& child);

    Scene& _scene;
    std::string _name;
    GameObject* _parent;  // the scene's hidden root for a top-level object
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Transform _transform;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroying = false;
};

template <typename T, typename... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Engine::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Adopt(std::move(component));
    return added;
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& component : _components) {
        if (auto* found = dynamic_cast<T*>(component.get())) {
            return found;
        }
    }
    return nullptr;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) {
        return nullptr;
    }
    if (T* found = GetComponent<T>()) {
        return found;
    }
    for (const auto& child : _children) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <typename T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) {
        return;
    }
    for (const auto& component : _components) {
        if (auto* found = dynamic_cast<T*>(component.get())) {
            out.push_back(found);
        }
    }
    for (const auto& child : _children) {
        child->GetComponentsInChildren<T>(out, includeInactive);
    }
}

}  // namespace Engine
