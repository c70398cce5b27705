// A map that enumerates in insertion order, as a .NET Dictionary does while nothing is
// removed (the game relies on it for pocket items, saved planets and views). Most of our maps
// hold tens of entries, where a vector of pairs with a linear scan is the fastest form; a map
// that grows past INDEXED_SIZE (a configuration of thousands of planets, their views and
// saved planets) adds a hash index from key to position, so that filling it stays linear.
#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Core {

template <typename K, typename V>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    static constexpr std::size_t INDEXED_SIZE = 32;

    // The value for `key`, default-constructed and appended at the end when absent.
    V& operator[](const K& key) {
        if (auto it = find(key); it != _items.end()) {
            return it->second;
        }
        Append(key, V{});
        return _items.back().second;
    }

    // Appends (key, value); false and no change when the key is present (Dictionary.Add
    // would throw; TryAdd semantics are what our callers need).
    bool TryAdd(const K& key, V value) {
        if (Contains(key)) {
            return false;
        }
        Append(key, std::move(value));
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

    // Removes `key`; later entries keep their relative order (and move one place up).
    bool Remove(const K& key) {
        if (auto it = find(key); it != _items.end()) {
            const auto position = static_cast<std::size_t>(it - _items.begin());
            _index.erase(key);  // before the entry goes: `key` may be a reference into it
            _items.erase(it);
            if (!_index.empty()) {
                for (std::size_t i = position; i < _items.size(); ++i) {
                    _index[_items[i].first] = i;
                }
            }
            return true;
        }
        return false;
    }

    iterator find(const K& key) { return _items.begin() + Position(key); }
    const_iterator find(const K& key) const { return _items.begin() + Position(key); }

    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    void clear() {
        _items.clear();
        _index.clear();
    }
    void reserve(std::size_t count) { _items.reserve(count); }

    iterator begin() { return _items.begin(); }
    iterator end() { return _items.end(); }
    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }

    // Equal entries in the same order; the index is only a way of finding them.
    bool operator==(const OrderedMap& other) const { return _items == other._items; }

private:
    // The position of `key`, or size() when absent.
    std::size_t Position(const K& key) const {
        if (!_index.empty()) {
            const auto found = _index.find(key);
            return found == _index.end() ? _items.size() : found->second;
        }
        const auto it = std::find_if(_items.begin(), _items.end(),
                                     [&](const value_type& item) { return item.first == key; });
        return static_cast<std::size_t>(it - _items.begin());
    }

    void Append(const K& key, V value) {
        _items.emplace_back(key, std::move(value));
        if (!_index.empty()) {
            _index.emplace(key, _items.size() - 1);
        } else if (_items.size() >= INDEXED_SIZE) {
            _index.reserve(_items.size() * 2);
            for (std::size_t i = 0; i < _items.size(); ++i) {
                _index.emplace(_items[i].first, i);
            }
        }
    }

    std::vector<value_type> _items;
    std::unordered_map<K, std::size_t> _index;  // empty below INDEXED_SIZE entries
};

}  // namespace Core
