// A map that enumerates in insertion order, as a .NET Dictionary does while nothing is
// removed (the game relies on it for pocket items, saved planets and views). Our maps hold
// tens of entries, so a vector of pairs with a linear scan is the fastest form.
#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Core {

template <typename K, typename V>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    // The value for `key`, default-constructed and appended at the end when absent.
    V& operator[](const K& key) {
        if (auto it = find(key); it != _items.end()) {
            return it->second;
        }
        _items.emplace_back(key, V{});
        return _items.back().second;
    }

    // Appends (key, value); false and no change when the key is present (Dictionary.Add
    // would throw; TryAdd semantics are what our callers need).
    bool TryAdd(const K& key, V value) {
        if (Contains(key)) {
            return false;
        }
        _items.emplace_back(key, std::move(value));
        return true;
    }

    // Sets the value in place (keeping its position) or appends a new entry.
    void Set(const K& key, V value) { (*this)[key] = std::move(value); }

    V& at(const K& key) {
        if (auto it = find(key); it != _items.end()) {
            return it->second;
        }
        throw std::out_of_range("OrderedMap: no such key");
    }
    const V& at(const K& key) const {
        if (auto it = find(key); it != _items.end()) {
            return it->second;
        }
        throw std::out_of_range("OrderedMap: no such key");
    }

    const V* TryGet(const K& key) const {
        auto it = find(key);
        return it == _items.end() ? nullptr : &it->second;
    }
    V* TryGet(const K& key) {
        auto it = find(key);
        return it == _items.end() ? nullptr : &it->second;
    }

    bool Contains(const K& key) const { return find(key) != _items.end(); }

    // Removes `key`; later entries keep their relative order.
    bool Remove(const K& key) {
        if (auto it = find(key); it != _items.end()) {
            _items.erase(it);
            return true;
        }
        return false;
    }

    iterator find(const K& key) {
        return std::find_if(_items.begin(), _items.end(),
                            [&](const value_type& item) { return item.first == key; });
    }
    const_iterator find(const K& key) const {
        return std::find_if(_items.begin(), _items.end(),
                            [&](const value_type& item) { return item.first == key; });
    }

    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    void clear() { _items.clear(); }
    void reserve(std::size_t count) { _items.reserve(count); }

    iterator begin() { return _items.begin(); }
    iterator end() { return _items.end(); }
    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }

    bool operator==(const OrderedMap& other) const = default;

private:
    std::vector<value_type> _items;
};

}  // namespace Core
