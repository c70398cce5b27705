// The object tree of one running game: creates objects, finds them by path, runs the
// components' per-frame steps and destroys objects at the end of the frame.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"

namespace Engine {

class Component;
class EngineContext;

class Scene {
public:
    explicit Scene(EngineContext& context);
    ~Scene();  // destroys every object, with their OnDisable and OnDestroy
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // A new active object under `parent` (nullptr: the top of the scene), placed last.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // The object at `path` ("World/Planets/Planet 0"), active or not, or nullptr.
    GameObject* Find(std::string_view path) const;
    std::size_t RootCount() const { return _root->ChildCount(); }
    GameObject& Root(std::size_t index) const { return _root->Child(index); }

    // Queues `object` and its subtree for destruction at the end of the frame (FlushDestroyed).
    void Destroy(GameObject& object);
    // Destroys every queued object: OnDisable on the live components of its subtree, then
    // OnDestroy on the awake ones, both in hierarchy order, then frees it. Objects queued by
    // those callbacks are destroyed in the same call.
    void FlushDestroyed();
    // Destroys every object of the scene now (teardown).
    void DestroyAll();

    // The frame steps, run by the EngineContext in its fixed order. Each walks the live
    // components (enabled, on active objects) in the order they became live, skipping those
    // whose class leaves that step to the base (found out the first time each is reached).
    void RunStarts();  // Start of every live component that has not started, new ones included
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void BroadcastPause(bool paused);
    void BroadcastFocus(bool focused);
    void BroadcastQuit();

    std::size_t LiveComponentCount() const;
    EngineContext& Context() const { return _context; }

private:
    friend class Component;
    friend class GameObject;

    // The components on one walk, in the order they joined it.
    struct WalkList {
        std::vector<Component*> entries;  // nullptr where one left and no compaction ran yet
        std::size_t holes = 0;
    };

    // A component became live: it joins the live walk, the start walk until it has started,
    // and every step walk its class has not been found to leave to the base.
    void AddLive(Component& component);
    void RemoveLive(Component& component);  // off every walk
    void Join(Component& component, Component::Walk walk);
    void Leave(Component& component, Component::Walk walk);
    void Compact(Component::Walk walk);
    void DestroyNow(GameObject& object);
    template <typename Step>
    void ForEach(Component::Walk walk, Step step, bool includeNew);

    EngineContext& _context;
    std::array<WalkList, Component::WALK_COUNT> _walks;
    int _walking = 0;  // nesting depth of walks; compaction waits for 0
    std::vector<GameObject*> _toDestroy;
    std::vector<GameObject*> _destroyBatch;
    std::unique_ptr<GameObject> _root;  // hidden, always active; owns the top-level objects
};

}  // namespace Engine
