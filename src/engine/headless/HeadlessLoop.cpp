// HeadlessLoop: fixed-step frames driven by the caller.
#include "engine/headless/HeadlessLoop.h"

#include "engine/IApplication.h"
#include "engine/Input.h"
#include "engine/headless/RecordingAudioBackend.h"

namespace Engine {

// A step of zero or less falls back to DEFAULT_STEP, so the default Step moves time forward.
HeadlessLoop::HeadlessLoop(IApplication& application, float stepSeconds)
    : _application(application), _step(stepSeconds > 0.0f ? stepSeconds : DEFAULT_STEP) {}

void HeadlessLoop::Notify(LifecycleEvent event) {
    _application.OnLifecycle(event);
    if (event == LifecycleEvent::Quit) {
        // The game hears of the quit first; after this Step returns false without running a frame.
        _ended = true;
    }
}

bool HeadlessLoop::Step(float seconds) {
    if (_ended) {
        return false;
    }
    Input& input = _application.FrameInput();
    input.BeginFrame();
    for (const InputEvent& event : _pending) {
        input.Feed(event);
    }
    // Emptied before Frame runs, so an event pushed from inside the frame waits for the next one.
    _pending.clear();
    ++_frames;
    if (!_application.Frame(seconds)) {
        _ended = true;
    }
    // Sound moves on even in the frame that ends the game.
    if (_audio != nullptr) {
        _audio->Advance(seconds);
    }
    return !_ended;
}

int HeadlessLoop::Run(int frames) {
    int ran = 0;
    while (ran < frames && Step()) {
        ++ran;
    }
    return ran;
}

}  // namespace Engine
