// AbilityTreeLayout: levels and columns of the ability tree.
#include "scene/AbilityTreeLayout.h"

#include <algorithm>
#include <limits>
#include <set>
#include <utility>

#include "settings/AbilitiesTree.h"

namespace Scene {

// Turns the links between abilities into a level and a column for each, all within the
// constructor. Links are collected first, levels are settled from them, then each ability is hung
// under at most one opener, which makes a forest of the graph. PackSiblings and Subtree call each
// other down that forest and leave parent-relative offsets in _offsets; PlaceFrom then walks from
// the roots and adds them up. Levels must be final before the packing, since contours are keyed by
// them.
AbilityTreeLayout::AbilityTreeLayout(const Settings::AbilitiesTree& tree) {
    const std::vector<Settings::Ability>& abilities = tree.Abilities();
    std::map<std::int32_t, std::vector<std::int32_t>> openers;
    for (const Settings::Ability& ability : abilities) {
        _places[ability.Id];
        for (std::int32_t to : ability.ToAbilities) {
            // A link to an id the tree does not hold is dropped; kept, it would make _places gain
            // an ability that does not exist.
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
            // The cap keeps levels below the number of abilities. Of two that open each other, the
            // first listed puts the second on level 1; the link back would need level 2, which is
            // refused, so the first stays at 0 and becomes a root.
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
    std::map<std::int32_t, std::int32_t> hangsUnder;
    std::vector<std::int32_t> roots;
    for (const Settings::Ability& ability : abilities) {
        const std::size_t level = _places[ability.Id].level;
        const std::vector<std::int32_t>& mine = openers[ability.Id];
        // If A opens B and C, and B opens C, then C is on level 2 and hangs under B, even with A
        // listed first. A parent is thus exactly one level above its child, so the recursion ends
        // even when the links form a loop.
        const auto first = std::find_if(mine.begin(), mine.end(), [&](std::int32_t opener) {
            return _places[opener].level + 1 == level;
        });
        if (first != mine.end()) {
            hangsUnder[ability.Id] = *first;
        } else {
            roots.push_back(ability.Id);
        }
        _levels = std::max(_levels, level + 1);
    }
    // Children in the order their parent lists them.
    Children children;
    for (const Settings::Ability& ability : abilities) {
        std::set<std::int32_t> taken;
        for (std::int32_t to : ability.ToAbilities) {
            const auto parent = hangsUnder.find(to);
            if (parent != hangsUnder.end() && parent->second == ability.Id &&
                taken.insert(to).second) {
                children[ability.Id].push_back(to);
            }
        }
    }
    Contour joint;
    const std::vector<float> offsets = PackSiblings(roots, children, joint);
    float least = 0.0f;
    float most = 0.0f;
    for (const auto& [level, extent] : joint) {
        least = std::min(least, extent.first);
        most = std::max(most, extent.second);
    }
    // Moves the leftmost column to 0. One root over three leaves has extents from -1 to 1, so the
    // root goes to 0 - (-1) = 1, the leaves to 0, 1 and 2, and the width is 1 + 1 + 1 = 3.
    for (std::size_t i = 0; i < roots.size(); ++i) {
        PlaceFrom(roots[i], offsets[i] - least, children);
    }
    _columns = roots.empty() ? 0.0f : most - least + 1.0f;
}

std::vector<float> AbilityTreeLayout::PackSiblings(const std::vector<std::int32_t>& ids,
                                                   const Children& children, Contour& joint) {
    std::vector<float> offsets;
    for (std::int32_t id : ids) {
        const Contour contour = Subtree(id, children);
        float shift = 0.0f;
        if (!offsets.empty()) {
            shift = -std::numeric_limits<float>::infinity();
            for (const auto& [level, extent] : contour) {
                const auto beside = joint.find(level);
                if (beside != joint.end()) {
                    // The tightest shared level decides. Where the trees so far reach 0.5 and this
                    // one starts at -0.5, the shift is 0.5 + 0.5 + 1 = 2, which puts its edge at
                    // 1.5.
                    shift = std::max(shift, beside->second.second - extent.first + 1.0f);
                }
            }
            // Children of one parent share at least their own level, so only roots can get here.
            if (shift == -std::numeric_limits<float>::infinity()) {
                shift = offsets.back() + 1.0f;  // shares no level: straight after
            }
        }
        offsets.push_back(shift);
        for (const auto& [level, extent] : contour) {
            const std::pair<float, float> moved{extent.first + shift, extent.second + shift};
            const auto [at, added] = joint.emplace(level, moved);
            if (!added) {
                at->second.first = std::min(at->second.first, moved.first);
                at->second.second = std::max(at->second.second, moved.second);
            }
        }
    }
    return offsets;
}

AbilityTreeLayout::Contour AbilityTreeLayout::Subtree(std::int32_t id, const Children& children) {
    Contour contour{{_places[id].level, {0.0f, 0.0f}}};
    const auto mine = children.find(id);
    if (mine == children.end() || mine->second.empty()) {
        return contour;
    }
    Contour below;
    const std::vector<float> offsets = PackSiblings(mine->second, children, below);
    // Only the outer children count: offsets 0, 1 and 3 give 1.5, and are kept as -1.5, -0.5 and
    // 1.5.
    const float centre = (offsets.front() + offsets.back()) / 2.0f;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        _offsets[mine->second[i]] = offsets[i] - centre;
    }
    for (const auto& [level, extent] : below) {
        contour[level] = {extent.first - centre, extent.second - centre};
    }
    return contour;
}

void AbilityTreeLayout::PlaceFrom(std::int32_t id, float column, const Children& children) {
    _places[id].column = column;
    const auto mine = children.find(id);
    if (mine != children.end()) {
        for (std::int32_t child : mine->second) {
            PlaceFrom(child, column + _offsets[child], children);
        }
    }
}

}  // namespace Scene
