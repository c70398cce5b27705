// AbilityTreeLayout: levels and columns of the ability tree.
#include "scene/AbilityTreeLayout.h"

#include <algorithm>
#include <set>

#include "settings/AbilitiesTree.h"

namespace Scene {

AbilityTreeLayout::AbilityTreeLayout(const Settings::AbilitiesTree& tree) {
    const std::vector<Settings::Ability>& abilities = tree.Abilities();
    std::map<std::int32_t, std::vector<std::int32_t>> openers;
    for (const Settings::Ability& ability : abilities) {
        _places[ability.Id];
        for (std::int32_t to : ability.ToAbilities) {
            if (tree.FindAbility(to) != nullptr) {
                _links.push_back({ability.Id, to});
                openers[to].push_back(ability.Id);
            }
        }
    }
    // Longest path from the roots. A loop of links (authored by mistake) stops growing after
    // as many rounds as there are abilities, so its members still get some level.
    for (std::size_t round = 0; round < abilities.size(); ++round) {
        bool moved = false;
        for (const Link& link : _links) {
            const std::size_t below = _places[link.from].level + 1;
            if (_places[link.to].level < below && below < abilities.size()) {
                _places[link.to].level = below;
                moved = true;
            }
        }
        if (!moved) {
            break;
        }
    }
    // Each ability hangs under its first opener on the level just above it; one with none
    // there (a root, or a member of a loop) starts a tree of its own.
    std::map<std::int32_t, std::vector<std::int32_t>> children;
    std::vector<std::int32_t> roots;
    for (const Settings::Ability& ability : abilities) {
        const std::size_t level = _places[ability.Id].level;
        std::int32_t parent = ability.Id;
        for (std::int32_t opener : openers[ability.Id]) {
            if (_places[opener].level + 1 == level) {
                parent = opener;
                break;
            }
        }
        if (parent == ability.Id) {
            roots.push_back(ability.Id);
        }
        _levels = std::max(_levels, level + 1);
    }
    // Children in the order their parent lists them.
    for (const Settings::Ability& ability : abilities) {
        std::set<std::int32_t> taken;
        for (std::int32_t to : ability.ToAbilities) {
            if (tree.FindAbility(to) == nullptr || !taken.insert(to).second) {
                continue;
            }
            const std::size_t level = _places[to].level;
            if (_places[ability.Id].level + 1 != level) {
                continue;
            }
            const std::vector<std::int32_t>& mine = openers[to];
            const auto first = std::find_if(mine.begin(), mine.end(), [&](std::int32_t opener) {
                return _places[opener].level + 1 == level;
            });
            if (first != mine.end() && *first == ability.Id) {
                children[ability.Id].push_back(to);
            }
        }
    }
    for (std::int32_t root : roots) {
        PlaceColumns(root, children);
    }
}

float AbilityTreeLayout::PlaceColumns(
    std::int32_t id, const std::map<std::int32_t, std::vector<std::int32_t>>& children) {
    const auto mine = children.find(id);
    float column = 0.0f;
    if (mine == children.end() || mine->second.empty()) {
        column = static_cast<float>(_columns++);
    } else {
        const float first = PlaceColumns(mine->second.front(), children);
        float last = first;
        for (std::size_t i = 1; i < mine->second.size(); ++i) {
            last = PlaceColumns(mine->second[i], children);
        }
        column = (first + last) / 2.0f;
    }
    _places[id].column = column;
    return column;
}

}  // namespace Scene
