// The handlers a control calls when something happens to it (a click, a new value), in the
// order they were added. A handler may add or remove handlers while it runs: a removed one is
// not called any more, an added one first runs at the next Invoke.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace Engine::UI {

template <typename... Args>
class Listeners {
public:
    using Handler = std::function<void(Args...)>;
    using Id = std::size_t;

    // Returns an id for RemoveListener.
    Id AddListener(Handler handler) {
        _entries.push_back({++_lastId, std::move(handler)});
        return _lastId;
    }
    void RemoveListener(Id id) {
        for (auto& entry : _entries) {
            if (entry.id == id) {
                entry.id = 0;
            }
        }
    }
    void RemoveAllListeners() {
        for (auto& entry : _entries) {
            entry.id = 0;
        }
    }
    std::size_t Count() const;

    void Invoke(Args... args) {
        const std::size_t count = _entries.size();
        ++_invoking;
        for (std::size_t i = 0; i < count; ++i) {
            if (_entries[i].id != 0) {
                Handler handler = _entries[i].handler;  // the entry may move while it runs
                handler(args...);
            }
        }
        if (--_invoking == 0) {
            std::erase_if(_entries, [](const Entry& entry) { return entry.id == 0; });
        }
    }

private:
    struct Entry {
        Id id;
        Handler handler;
    };
    std::vector<Entry> _entries;
    Id _lastId = 0;
    int _invoking = 0;
};

template <typename... Args>
std::size_t Listeners<Args...>::Count() const {
    std::size_t live = 0;
    for (const auto& entry : _entries) {
        live += entry.id != 0 ? 1 : 0;
    }
    return live;
}

}  // namespace Engine::UI
