// EngineContext: the frame loop in its fixed order, and the lifecycle notifications.
#include "engine/EngineContext.h"

#include <algorithm>

#include "engine/Animator.h"

namespace Engine {

namespace {
std::vector<IFrameHook*>& HooksOf(FrameStage stage, std::vector<IFrameHook*>& input,
                                  std::vector<IFrameHook*>& draw) {
    return stage == FrameStage::Input ? input : draw;
}
}  // namespace

EngineContext::EngineContext(std::uint64_t seed) : _random(seed), _scene(*this) {}

EngineContext::~EngineContext() {
    // Done in the body, while the scheduler and the tweens still exist, because tearing components
    // down calls back into ComponentStopped.
    _scene.DestroyAll();
}

void EngineContext::Frame(float unscaledSeconds) {
    // The clock moves first, since the fixed steps, the coroutine waits and the animators below
    // all read it.
    _time.BeginFrame(unscaledSeconds);
    RunHooks(FrameStage::Input);
    _scene.RunStarts();
    RunFixedSteps();
    _scene.RunUpdate();
    _coroutines.ResumeWaiting();
    _tweens.Advance();
    AdvanceAnimators();
    _scene.RunLateUpdate();
    // Objects are flushed after the last update step and before drawing, so the draw hooks run
    // once that teardown is done.
    _scene.FlushDestroyed();
    RunHooks(FrameStage::Draw);
}

void EngineContext::AddFrameHook(FrameStage stage, IFrameHook& hook) {
    auto& hooks = HooksOf(stage, _inputHooks, _drawHooks);
    // A hook added twice to a stage is kept once, so it runs once per frame.
    if (std::find(hooks.begin(), hooks.end(), &hook) == hooks.end()) {
        hooks.push_back(&hook);
    }
}

void EngineContext::RemoveFrameHook(FrameStage stage, IFrameHook& hook) {
    auto& hooks = HooksOf(stage, _inputHooks, _drawHooks);
    hooks.erase(std::remove(hooks.begin(), hooks.end(), &hook), hooks.end());
}

void EngineContext::NotifyPause(bool paused) {
    _scene.BroadcastPause(paused);
}

void EngineContext::NotifyFocus(bool focused) {
    _scene.BroadcastFocus(focused);
}

void EngineContext::NotifyQuit() {
    _scene.BroadcastQuit();
}

void EngineContext::RunHooks(FrameStage stage) {
    const auto& hooks = HooksOf(stage, _inputHooks, _drawHooks);
    // The size is read again on each pass, so a hook appended by a running hook still gets its
    // turn in this frame.
    for (std::size_t i = 0; i < hooks.size(); ++i) {
        hooks[i]->RunFrameStage(stage);
    }
}

void EngineContext::RunFixedSteps() {
    const double now = _time.TimeAsDouble();
    // Catches up with game time in whole steps: if now is 2.5 steps past _fixedTime, two run and
    // the half step stays for a later frame. A short frame may run none.
    while (_fixedTime + EngineTime::FIXED_DELTA_TIME <= now) {
        _fixedTime += EngineTime::FIXED_DELTA_TIME;
        _scene.RunFixedUpdate();
    }
}

void EngineContext::RegisterAnimator(Animator& animator) {
    if (std::find(_animators.begin(), _animators.end(), &animator) == _animators.end()) {
        _animators.push_back(&animator);
    }
}

void EngineContext::UnregisterAnimator(Animator& animator) {
    auto it = std::find(_animators.begin(), _animators.end(), &animator);
    if (it == _animators.end()) {
        return;
    }
    // During the walk the slot is only emptied, because erasing would shift later animators under
    // the loop's index and make its saved count too large. An animator registered again meanwhile
    // gets a new slot at the end.
    if (_animating > 0) {
        *it = nullptr;
    } else {
        _animators.erase(it);
    }
}

void EngineContext::AdvanceAnimators() {
    ++_animating;
    const float delta = _time.DeltaTime();
    const std::size_t count = _animators.size();  // those enabled during the step wait
    for (std::size_t i = 0; i < count; ++i) {
        if (Animator* animator = _animators[i]) {
            animator->Advance(delta);
        }
    }
    // Emptied slots are swept only when the outermost walk ends, as no index is in use then.
    if (--_animating == 0) {
        _animators.erase(std::remove(_animators.begin(), _animators.end(), nullptr),
                         _animators.end());
    }
}

void EngineContext::ComponentStopped(Component& component) {
    // Called by Sync when the object is inactive and by Teardown. A coroutine that is executing at
    // that moment is only marked, and is destroyed when it next suspends.
    _coroutines.StopAll(component);
}

void EngineContext::ObjectDestroyed(GameObject& object) {
    _tweens.KillLinked(object);
}

}  // namespace Engine
