// Coroutine: ownership of a not yet started coroutine frame, and the three waits.
#include "engine/Coroutine.h"

#include <exception>

#include "engine/CoroutineScheduler.h"

namespace Engine {

namespace {
// Notes a wait on the coroutine's promise: the frame it began in and what it waits for.
Coroutine::promise_type& BeginWait(Coroutine::Handle handle, WaitKind kind) {
    Coroutine::promise_type& promise = handle.promise();
    promise.waitKind = kind;
    // The scheduler resumes only when its frame count is greater than this, so a wait begun in
    // frame 7 ends in frame 8 at the earliest.
    promise.suspendedFrame = promise.scheduler != nullptr ? promise.scheduler->Frame() : 0;
    return promise;
}
}  // namespace

Coroutine Coroutine::promise_type::get_return_object() {
    return Coroutine(Handle::from_promise(*this));
}

void Coroutine::promise_type::unhandled_exception() noexcept {
    std::terminate();
}

Coroutine::Coroutine(Coroutine&& other) noexcept : _handle(other._handle) {
    // Emptied so that one object alone owns the frame; otherwise both destructors would destroy
    // it.
    other._handle = {};
}

Coroutine& Coroutine::operator=(Coroutine&& other) noexcept {
    if (this != &other) {
        // A frame still held here would leak once its handle is overwritten.
        if (_handle) {
            _handle.destroy();
        }
        _handle = other._handle;
        other._handle = {};
    }
    return *this;
}

Coroutine::~Coroutine() {
    if (_handle) {
        _handle.destroy();
    }
}

Coroutine::Handle Coroutine::Release() {
    Handle handle = _handle;
    // The destructor now has nothing to destroy, so the caller must destroy the returned frame, as
    // the scheduler does in Kill.
    _handle = {};
    return handle;
}

void WaitSeconds::await_suspend(Coroutine::Handle handle) const {
    Coroutine::promise_type& promise = BeginWait(handle, WaitKind::Seconds);
    const double now = promise.scheduler != nullptr ? promise.scheduler->Now() : 0.0;
    // An absolute game time: 2.5 seconds begun at 12.0 gives 14.5, which IsReady compares with the
    // clock each frame.
    promise.resumeAt = now + static_cast<double>(_seconds);
}

void WaitFrame::await_suspend(Coroutine::Handle handle) const {
    BeginWait(handle, WaitKind::Frame);
}

void WaitUntil::await_suspend(Coroutine::Handle handle) {
    Coroutine::promise_type& promise = BeginWait(handle, WaitKind::Until);
    // Moved to the promise, where IsReady tests it; Run clears it before the coroutine resumes.
    promise.until = std::move(_condition);
}

}  // namespace Engine
