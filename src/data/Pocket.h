// A store of resource amounts keyed by resource id, in the order the ids first arrived.
// The player, every planet (mined stock and ship cargo) and every bench (paid inputs) hold one.
// Amounts are doubles, so a holding far past 2^24 still grows by a frame's mining or a small
// delivery; the save file keeps the nearest float of each.
#pragma once

#include <string>
#include <utility>

#include "core/Event.h"
#include "core/OrderedMap.h"

namespace Data {

class Pocket {
public:
    using ItemMap = Core::OrderedMap<std::string, double>;

    Pocket() = default;
    Pocket(const Pocket&) = delete;
    Pocket& operator=(const Pocket&) = delete;

    // Adds `value` (any sign, zero included) to `id`, creating the entry on first use, then
    // raises OnItemChanged(id). Amounts are neither rounded nor clamped.
    void AddResource(const std::string& id, double value);
    double GetResourceValue(const std::string& id) const;  // 0 when absent
    // Sets the amount of `id` (creating the entry on first use), then raises
    // OnItemChanged(id): the outcome of many credits worked out at once by their owner.
    void SetResource(const std::string& id, double value);

    const ItemMap& Items() const { return _items; }
    // Removes every entry at once, raising nothing (an owner emptying its pocket).
    void Clear() { _items.clear(); }
    // Puts back the stored items of a loaded record exactly as stored, raising nothing.
    void Restore(ItemMap items) { _items = std::move(items); }

    Core::Event<const std::string&> OnItemChanged;  // not saved

private:
    ItemMap _items;
};

}  // namespace Data
