// One running game's engine: its time, random generator, scene and the frame loop that
// drives them in a fixed order. Nothing here is global; two contexts can live side by side.
//
// One frame (Frame):
//   1. time advances (delta, game time, time scale);
//   2. Input hooks gather the touches;
//   3. Start of every component that became live and has not started;
//   4. fixed steps (FixedUpdate) that fit into the game time elapsed;
//   5. every live component's Update;
//   6. waiting coroutines resume;
//   7. tweens, delayed calls and animation clips advance;
//   8. every live component's LateUpdate;
//   9. objects destroyed during the frame are destroyed;
//  10. Draw hooks draw.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/CoroutineScheduler.h"
#include "engine/EngineTime.h"
#include "engine/IFrameHook.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/TweenManager.h"

namespace Engine {

class Animator;
class Component;

class EngineContext {
public:
    explicit EngineContext(std::uint64_t seed = Random::DEFAULT_SEED);
    ~EngineContext();  // destroys the scene first, while time and timers still exist
    EngineContext(const EngineContext&) = delete;
    EngineContext& operator=(const EngineContext&) = delete;

    // Runs one frame that lasted `unscaledSeconds` of real time.
    void Frame(float unscaledSeconds);

    // Adds `hook` to `stage`, after the hooks already there (once; a second add is ignored).
    void AddFrameHook(FrameStage stage, IFrameHook& hook);
    void RemoveFrameHook(FrameStage stage, IFrameHook& hook);

    // Application lifecycle, passed to every live component.
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();

    EngineTime& Time() { return _time; }
    const EngineTime& Time() const { return _time; }
    Random& GetRandom() { return _random; }
    CoroutineScheduler& Coroutines() { return _coroutines; }
    TweenManager& Tweens() { return _tweens; }
    Scene& GetScene() { return _scene; }
    const Scene& GetScene() const { return _scene; }

private:
    friend class Animator;
    friend class Component;
    friend class GameObject;
    friend class Scene;

    void RunHooks(FrameStage stage);
    void RunFixedSteps();
    void RegisterAnimator(Animator& animator);
    void UnregisterAnimator(Animator& animator);
    void AdvanceAnimators();
    // A component's object left the hierarchy's active part or is being destroyed.
    void ComponentStopped(Component& component);
    // `object` is about to be freed; nothing may keep writing to it.
    void ObjectDestroyed(GameObject& object);

    EngineTime _time;
    Random _random;
    CoroutineScheduler _coroutines{_time};
    TweenManager _tweens{_time};
    double _fixedTime = 0.0;
    std::vector<Animator*> _animators;  // live ones; nullptr where one left during the step
    int _animating = 0;
    std::vector<IFrameHook*> _inputHooks;
    std::vector<IFrameHook*> _drawHooks;
    Scene _scene;  // last: destroyed first, while everything it may call still exists
};

}  // namespace Engine
