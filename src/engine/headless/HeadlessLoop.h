// The loop without a window: frames of a fixed step, pointer events and lifecycle notices
// handed in by the caller (a test, the scripted runner). Nothing depends on real time.
#pragma once

#include <vector>

#include "engine/InputEvent.h"
#include "engine/LifecycleEvent.h"

namespace Engine {

class IApplication;
class RecordingAudioBackend;

class HeadlessLoop {
public:
    static constexpr float DEFAULT_STEP = 1.0f / 60.0f;

    explicit HeadlessLoop(IApplication& application, float stepSeconds = DEFAULT_STEP);

    float StepSeconds() const { return _step; }
    // The silent sound device to move on by each step, so one-shots end with their clips.
    void SetAudio(RecordingAudioBackend* audio) { _audio = audio; }
    // Queues a pointer event for the next frame.
    void Push(const InputEvent& event) { _pending.push_back(event); }
    // Tells the game at once (a lifecycle notice comes between frames).
    void Notify(LifecycleEvent event);
    // One frame with the queued events; false once the game asked to end.
    bool Step() { return Step(_step); }
    // One frame of another length (a coarser wait where nothing is touched).
    bool Step(float seconds);
    // Up to `frames` frames; returns how many ran.
    int Run(int frames);
    long long FramesRun() const { return _frames; }

private:
    IApplication& _application;
    float _step;
    std::vector<InputEvent> _pending;
    RecordingAudioBackend* _audio = nullptr;
    long long _frames = 0;
    bool _ended = false;
};

}  // namespace Engine
