// The index of the ability tree.
#include "settings/AbilitiesTree.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace Settings {

// Holds the abilities in a list and finds them by id through an index of pointers into it. The
// constructor fills only the list, so lookups find nothing until Init has run.
AbilitiesTree::AbilitiesTree(std::vector<Ability> abilities)
    : _abilitiesList(std::move(abilities)) {}

void AbilitiesTree::Init() {
    _abilities.clear();
    // Must stay a reference: the index stores its address, and a copy would be gone after the
    // loop.
    for (const Ability& ability : _abilitiesList) {
        _abilities.TryAdd(ability.Id, &ability);
    }
}

const Ability* AbilitiesTree::FindAbility(int32_t id) const {
    const Ability* const* found = _abilities.TryGet(id);
    return found ? *found : nullptr;
}

const Ability& AbilitiesTree::GetAbility(int32_t id) const {
    if (const Ability* ability = FindAbility(id)) {
        return *ability;
    }
    throw std::out_of_range(fmt::format("no ability with id {} is in the tree", id));
}

}  // namespace Settings
