// The asset "AbilitiesTree": every ability, in authored order, and the index by id.
#pragma once

#include <cstdint>
#include <vector>

#include "core/OrderedMap.h"
#include "settings/Ability.h"

namespace Settings {

class AbilitiesTree {
public:
    AbilitiesTree() = default;
    explicit AbilitiesTree(std::vector<Ability> abilities);
    // The index points into the list: moving keeps it valid, copying would not.
    AbilitiesTree(const AbilitiesTree&) = delete;
    AbilitiesTree& operator=(const AbilitiesTree&) = delete;
    AbilitiesTree(AbilitiesTree&&) = default;
    AbilitiesTree& operator=(AbilitiesTree&&) = default;

    // Builds the index; the first record of an id is kept (the loader rejects duplicates).
    void Init();

    const std::vector<Ability>& Abilities() const { return _abilitiesList; }
    const Core::OrderedMap<int32_t, const Ability*>& AbilitiesDict() const { return _abilities; }

    const Ability* FindAbility(int32_t id) const;  // nullptr when not in the tree
    const Ability& GetAbility(int32_t id) const;   // throws std::out_of_range

private:
    std::vector<Ability> _abilitiesList;
    Core::OrderedMap<int32_t, const Ability*> _abilities;
};

}  // namespace Settings
