// A timed sequence written as a C++20 coroutine, run by a component (StartCoroutine) in game
// time. It may co_await WaitSeconds, WaitFrame and WaitUntil; every wait resumes on a later
// frame, in the frame's coroutine step. It stops when its object is deactivated or destroyed,
// or when stopped explicitly; a stopped coroutine's locals are destroyed.
//
//     Engine::Coroutine PlanetView::PlayVfx() {
//         _effect->SetActive(true);
//         co_await Engine::WaitSeconds(2.7f);
//         _effect->SetActive(false);
//     }
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/CoroutineSupport.h"

namespace Engine {

class CoroutineScheduler;

// What a suspended coroutine waits for.
enum class WaitKind { None, Frame, Seconds, Until };

class Coroutine {
public:
    struct promise_type {
        Coroutine get_return_object();
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;  // nothing catches errors: ends the program

        CoroutineScheduler* scheduler = nullptr;
        WaitKind waitKind = WaitKind::None;
        std::uint64_t suspendedFrame = 0;  // the frame the wait began in
        double resumeAt = 0.0;             // game time, for WaitSeconds
        std::function<bool()> until;       // for WaitUntil
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(Handle handle) : _handle(handle) {}
    Coroutine(Coroutine&& other) noexcept;
    Coroutine& operator=(Coroutine&& other) noexcept;
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine();  // destroys a coroutine that was never started

    // Hands the coroutine over to whoever runs it.
    Handle Release();

private:
    Handle _handle;
};

// Resumes on the first frame at which `seconds` of game time have passed (within 10 us, so
// that frames adding up to the wait end it), never in the frame that began the wait. With the
// time scale at 0 it waits.
struct WaitSeconds {
    explicit WaitSeconds(float seconds) : _seconds(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle handle) const;
    void await_resume() const noexcept {}

private:
    float _seconds;
};

// Resumes on the next frame.
struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle handle) const;
    void await_resume() const noexcept {}
};

// Resumes on the first later frame at which `condition` holds (tested once per frame).
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> condition) : _condition(std::move(condition)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle handle);
    void await_resume() const noexcept {}

private:
    std::function<bool()> _condition;
};

// Names a running coroutine for StopCoroutine; a default one names none.
struct CoroutineHandle {
    std::uint64_t id = 0;
    bool IsValid() const { return id != 0; }
    bool operator==(const CoroutineHandle&) const = default;
};

}  // namespace Engine
