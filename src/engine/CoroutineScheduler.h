// Runs the coroutines of a context's components: starts them, resumes those whose wait is
// over once per frame (the frame's coroutine step) and stops them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Coroutine.h"

namespace Engine {

class Component;
class EngineTime;

class CoroutineScheduler {
public:
    explicit CoroutineScheduler(const EngineTime& time);
    ~CoroutineScheduler();  // destroys whatever still runs
    CoroutineScheduler(const CoroutineScheduler&) = delete;
    CoroutineScheduler& operator=(const CoroutineScheduler&) = delete;

    // Runs `coroutine` for `owner` up to its first wait, at once. The handle names it while it
    // runs; a coroutine that ends without waiting is already gone when this returns.
    CoroutineHandle Start(Component& owner, Coroutine coroutine);
    // Stops a coroutine: at once, or, if it is the one running now, at its next wait.
    void Stop(CoroutineHandle handle);
    void StopAll(const Component& owner);
    void StopAll();
    bool IsRunning(CoroutineHandle handle) const;
    std::size_t RunningCount() const;

    // The frame step: resumes, in start order, every coroutine whose wait is over. Coroutines
    // started during the step wait for the next frame.
    void ResumeWaiting();

    // What the waits read.
    double Now() const;
    std::uint64_t Frame() const;

private:
    struct Entry {
        Coroutine::Handle handle;  // empty once finished or stopped
        const Component* owner = nullptr;
        std::uint64_t id = 0;
        bool executing = false;
        bool stopped = false;
    };

    bool IsReady(const Coroutine::promise_type& promise) const;
    // Resumes the entry at `index` and cleans up if it ended or was stopped meanwhile.
    void Run(std::size_t index);
    // Stops every entry that `match` accepts.
    template <typename Match>
    void StopWhere(Match match);
    // Destroys the entry's coroutine; the entry is swept by the outermost caller.
    void Kill(std::size_t index);
    void Compact();

    const EngineTime& _time;
    std::vector<Entry> _entries;  // in start order
    std::uint64_t _lastId = 0;
    int _depth = 0;  // nesting of runs; dead entries are swept when it returns to 0
    bool _hasDead = false;
};

}  // namespace Engine
