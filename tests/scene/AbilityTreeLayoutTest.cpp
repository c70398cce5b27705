// The tree's layout from its links alone: levels below every opener, tidy columns, and the
// shipped tree drawn with no two nodes in one place.
#include "scene/AbilityTreeLayout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "settings/AbilitiesTree.h"
#include "settings/SettingsService.h"

namespace {

using Scene::AbilityTreeLayout;

Settings::AbilitiesTree Tree(const std::vector<std::pair<int, std::vector<int32_t>>>& links) {
    std::vector<Settings::Ability> abilities;
    for (const auto& [id, to] : links) {
        Settings::Ability ability;
        ability.Id = id;
        ability.ToAbilities = to;
        abilities.push_back(ability);
    }
    Settings::AbilitiesTree tree(std::move(abilities));
    tree.Init();
    return tree;
}

// No two nodes share a place, and every node sits below each ability that opens it (a loop's
// links are the one exception: they cannot all point down).
void ExpectDrawable(const AbilityTreeLayout& layout, bool loops) {
    std::set<std::pair<std::size_t, float>> taken;
    for (const auto& [id, place] : layout.Places()) {
        EXPECT_TRUE(taken.insert({place.level, place.column}).second) << "ability " << id;
        EXPECT_LT(place.level, layout.Levels());
        EXPECT_LT(place.column, static_cast<float>(layout.Columns()));
    }
    if (!loops) {
        for (const AbilityTreeLayout::Link& link : layout.Links()) {
            EXPECT_LT(layout.Places().at(link.from).level, layout.Places().at(link.to).level)
                << link.from << " opens " << link.to;
        }
    }
}

TEST(AbilityTreeLayout, LevelsAndColumnsComeFromTheLinks) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, std::vector<int32_t>>> links;
        std::map<int32_t, std::pair<std::size_t, float>> places;  // level, column
        std::size_t columns;
        bool loops;
    };
    const Case cases[] = {
        {"a parent centred over its children",
         {{1, {2, 3}}, {2, {4}}, {3, {}}, {4, {}}},
         {{1, {0, 0.5f}}, {2, {1, 0.0f}}, {3, {1, 1.0f}}, {4, {2, 0.0f}}},
         2,
         false},
        {"a node opened from two levels sits below the lower",
         {{1, {2, 3}}, {2, {3}}, {3, {}}},
         {{1, {0, 0.0f}}, {2, {1, 0.0f}}, {3, {2, 0.0f}}},
         1,
         false},
        {"roots side by side, in authored order",
         {{5, {6}}, {1, {}}, {6, {}}},
         {{5, {0, 0.0f}}, {6, {1, 0.0f}}, {1, {0, 1.0f}}},
         2,
         false},
        {"a link to an id outside the tree is left out", {{1, {9}}}, {{1, {0, 0.0f}}}, 1, false},
        {"a loop still places every member", {{1, {2}}, {2, {3}}, {3, {2}}}, {}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Settings::AbilitiesTree tree = Tree(c.links);
        const AbilityTreeLayout layout(tree);
        EXPECT_EQ(layout.Places().size(), c.links.size());
        EXPECT_EQ(layout.Columns(), c.columns);
        for (const auto& [id, place] : c.places) {
            EXPECT_EQ(layout.Places().at(id).level, place.first) << "ability " << id;
            EXPECT_FLOAT_EQ(layout.Places().at(id).column, place.second) << "ability " << id;
        }
        ExpectDrawable(layout, c.loops);
    }
}

TEST(AbilityTreeLayout, TheShippedTreeHasAPlaceForEveryNode) {
    const Settings::SettingsService settings(std::filesystem::path(OH_SOURCE_DIR) / "assets" /
                                             "config");
    const AbilityTreeLayout layout(settings.AbilitiesTree());
    EXPECT_EQ(layout.Places().size(), settings.AbilitiesTree().Abilities().size());
    ExpectDrawable(layout, false);
}

}  // namespace
