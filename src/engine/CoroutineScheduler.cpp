// CoroutineScheduler: start, resume and stop, safe against coroutines that stop themselves,
// start others or deactivate their own object while they run.
#include "engine/CoroutineScheduler.h"

#include <algorithm>

#include "engine/EngineTime.h"

namespace Engine {

namespace {
// A wait this close to its end counts as over, so that frames whose float lengths add up to
// the wait (ten frames of 0.1 s for 1 s) end it on the frame they should.
constexpr double WAIT_TOLERANCE = 1e-5;
}  // namespace

CoroutineScheduler::CoroutineScheduler(const EngineTime& time) : _time(time) {}

CoroutineScheduler::~CoroutineScheduler() {
    for (Entry& entry : _entries) {
        if (entry.handle) {
            Coroutine::Handle handle = entry.handle;
            entry.handle = {};
            handle.destroy();
        }
    }
}

template <typename Match>
void CoroutineScheduler::StopWhere(Match match) {
    ++_depth;
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].handle && match(_entries[i])) {
            if (_entries[i].executing) {
                _entries[i].stopped = true;  // destroyed when it next waits
            } else {
                Kill(i);
            }
        }
    }
    if (--_depth == 0) {
        Compact();
    }
}

CoroutineHandle CoroutineScheduler::Start(Component& owner, Coroutine coroutine) {
    Coroutine::Handle handle = coroutine.Release();
    if (!handle) {
        return {};
    }
    handle.promise().scheduler = this;
    const std::uint64_t id = ++_lastId;
    _entries.push_back(Entry{handle, &owner, id, false, false});
    Run(_entries.size() - 1);
    return IsRunning({id}) ? CoroutineHandle{id} : CoroutineHandle{};
}

void CoroutineScheduler::Stop(CoroutineHandle handle) {
    if (!handle.IsValid()) {
        return;
    }
    StopWhere([handle](const Entry& entry) { return entry.id == handle.id; });
}

void CoroutineScheduler::StopAll(const Component& owner) {
    StopWhere([&owner](const Entry& entry) { return entry.owner == &owner; });
}

void CoroutineScheduler::StopAll() {
    StopWhere([](const Entry&) { return true; });
}

bool CoroutineScheduler::IsRunning(CoroutineHandle handle) const {
    return std::any_of(_entries.begin(), _entries.end(), [handle](const Entry& entry) {
        return entry.id == handle.id && entry.handle && !entry.stopped;
    });
}

std::size_t CoroutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(),
                      [](const Entry& entry) { return entry.handle && !entry.stopped; }));
}

void CoroutineScheduler::ResumeWaiting() {
    ++_depth;
    const std::size_t count = _entries.size();  // those started now wait for the next frame
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& entry = _entries[i];
        if (entry.handle && !entry.stopped && !entry.executing && IsReady(entry.handle.promise())) {
            Run(i);
        }
    }
    if (--_depth == 0) {
        Compact();
    }
}

double CoroutineScheduler::Now() const {
    return _time.TimeAsDouble();
}

std::uint64_t CoroutineScheduler::Frame() const {
    return _time.FrameCount();
}

bool CoroutineScheduler::IsReady(const Coroutine::promise_type& promise) const {
    if (_time.FrameCount() <= promise.suspendedFrame) {
        return false;
    }
    switch (promise.waitKind) {
        case WaitKind::Seconds:
            return _time.TimeAsDouble() + WAIT_TOLERANCE >= promise.resumeAt;
        case WaitKind::Until:
            return !promise.until || promise.until();
        case WaitKind::None:
        case WaitKind::Frame:
            return true;
    }
    return true;
}

void CoroutineScheduler::Run(std::size_t index) {
    ++_depth;
    Coroutine::Handle handle = _entries[index].handle;
    _entries[index].executing = true;
    handle.promise().waitKind = WaitKind::None;
    handle.promise().until = nullptr;
    handle.resume();
    // Entries are only appended while _depth > 0, so `index` still names this entry.
    _entries[index].executing = false;
    if (handle.done() || _entries[index].stopped) {
        Kill(index);
    }
    if (--_depth == 0) {
        Compact();
    }
}

void CoroutineScheduler::Kill(std::size_t index) {
    Coroutine::Handle handle = _entries[index].handle;
    _entries[index].handle = {};
    _entries[index].owner = nullptr;
    _hasDead = true;
    if (handle) {
        handle.destroy();  // may run destructors that stop or start other coroutines
    }
}

void CoroutineScheduler::Compact() {
    if (!_hasDead) {
        return;
    }
    _entries.erase(std::remove_if(_entries.begin(), _entries.end(),
                                  [](const Entry& entry) { return !entry.handle; }),
                   _entries.end());
    _hasDead = false;
}

}  // namespace Engine
