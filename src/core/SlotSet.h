// A set of pointers iterated in registration order, where a slot freed by a removal is
// reused by the next registration (the most recently freed first), as a .NET HashSet
// enumerates. Iteration walks the slot vector directly and allocates nothing.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace Core {

template <typename T>
class SlotSet {
public:
    // Adds `item` unless held; returns whether it was added.
    bool Add(T* item) {
        if (_index.contains(item)) {
            return false;
        }
        std::size_t slot;
        if (!_free.empty()) {
            slot = _free.back();
            _free.pop_back();
            _slots[slot] = item;
        } else {
            slot = _slots.size();
            _slots.push_back(item);
        }
        _index.emplace(item, slot);
        return true;
    }

    bool Remove(T* item) {
        auto it = _index.find(item);
        if (it == _index.end()) {
            return false;
        }
        _slots[it->second] = nullptr;
        _free.push_back(it->second);
        _index.erase(it);
        return true;
    }

    bool Contains(T* item) const { return _index.contains(item); }
    std::size_t Count() const { return _index.size(); }
    bool Empty() const { return _index.empty(); }

    void Clear() {
        _slots.clear();
        _free.clear();
        _index.clear();
    }

    // Calls `action(item)` for every item in slot order.
    template <typename F>
    void ForEach(F&& action) const {
        for (T* item : _slots) {
            if (item != nullptr) {
                action(item);
            }
        }
    }

private:
    std::vector<T*> _slots;  // nullptr marks a free slot
    std::vector<std::size_t> _free;
    std::unordered_map<T*, std::size_t> _index;
};

}  // namespace Core
