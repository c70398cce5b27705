// The tree's layout from its links alone: levels below every opener, tidy columns, and the
// shipped tree drawn with no two nodes in one place.
#include "scene/AbilityTreeLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include "settings/AbilitiesTree.h"
#include "settings/SettingsService.h"

namespace {

using Scene::AbilityTreeLayout;

// Builds a tree from pairs of an id and the ids it opens. The pairs are a vector and not a map
// because their order matters: the case with roots 5 and 1 expects 5 in the left column. The other
// fields of each ability keep their defaults.
Settings::AbilitiesTree Tree(const std::vector<std::pair<int, std::vector<int32_t>>>& links) {
    std::vector<Settings::Ability> abilities;
    for (const auto& [id, to] : links) {
        Settings::Ability ability;
        ability.Id = id;
        ability.ToAbilities = to;
        abilities.push_back(ability);
    }
    Settings::AbilitiesTree tree(std::move(abilities));
    // Init runs once the abilities are in place and before a layout reads the tree.
    tree.Init();
    return tree;
}

// Nodes on one level stand at least a column apart, all within the width, and every node sits
// below each ability that opens it (a loop's links are the one exception: they cannot all
// point down).
void ExpectDrawable(const AbilityTreeLayout& layout, bool loops) {
    for (const auto& [id, place] : layout.Places()) {
        EXPECT_LT(place.level, layout.Levels());
        EXPECT_GE(place.column, 0.0f) << "ability " << id;
        // A place's column is its left edge and a node is one column wide, so a node at 1.5 needs
        // a width of at least 2.5.
        EXPECT_LE(place.column + 1.0f, layout.Columns()) << "ability " << id;
        // Compares each node with all the others, so each pair on a level is checked from both
        // sides. Nodes on different levels may share a column.
        for (const auto& [other, beside] : layout.Places()) {
            if (other != id && beside.level == place.level) {
                EXPECT_GE(std::abs(beside.column - place.column), 1.0f) << id << " and " << other;
            }
        }
    }
    if (!loops) {
        for (const AbilityTreeLayout::Link& link : layout.Links()) {
            // Both ends of a link must have a place, so a link kept to an id outside the tree
            // would fail at this lookup.
            EXPECT_LT(layout.Places().at(link.from).level, layout.Places().at(link.to).level)
                << link.from << " opens " << link.to;
        }
    }
}

TEST(AbilityTreeLayout, LevelsAndColumnsComeFromTheLinks) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, std::vector<int32_t>>> links;
        // May be left empty, as the loop case does, where only the counts, the width and the
        // spacing are checked.
        std::map<int32_t, std::pair<std::size_t, float>> places;  // level, column
        float columns;
        bool loops;
    };
    // In the case of the wider sibling, leaves 3 and 4 take columns 0 and 1, which centres 2 at
    // 0.5. Leaf 5 stands one column on at 1.5, above node 4's column but a level higher, and 1 is
    // centred between 2 and 5 at 1.0. The rightmost edge, 1.5 + 1, gives the width of 2.5.
    const Case cases[] = {
        {"a parent centred over its children",
         {{1, {2, 3}}, {2, {4}}, {3, {}}, {4, {}}},
         {{1, {0, 0.5f}}, {2, {1, 0.0f}}, {3, {1, 1.0f}}, {4, {2, 0.0f}}},
         2,
         false},
        {"a leaf stands just beside a wider sibling, over whose children it may hang",
         {{1, {2, 5}}, {2, {3, 4}}, {3, {}}, {4, {}}, {5, {}}},
         {{1, {0, 1.0f}}, {2, {1, 0.5f}}, {5, {1, 1.5f}}, {3, {2, 0.0f}}, {4, {2, 1.0f}}},
         2.5f,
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
        // One place for each authored ability: none is lost in a loop, placed twice or added for
        // an unknown id.
        EXPECT_EQ(layout.Places().size(), c.links.size());
        EXPECT_FLOAT_EQ(layout.Columns(), c.columns);
        for (const auto& [id, place] : c.places) {
            EXPECT_EQ(layout.Places().at(id).level, place.first) << "ability " << id;
            EXPECT_FLOAT_EQ(layout.Places().at(id).column, place.second) << "ability " << id;
        }
        // For the loop the width of 1 leaves column 0 as the only choice, so the spacing check
        // forces its three members onto three different levels.
        ExpectDrawable(layout, c.loops);
    }
}

// Runs on the real configuration, so an edit to the shipped abilities is checked too. No exact
// places are expected here, only the general rules.
TEST(AbilityTreeLayout, TheShippedTreeHasAPlaceForEveryNode) {
    const Settings::SettingsService settings(std::filesystem::path(OH_SOURCE_DIR) / "assets" /
                                             "config");
    const AbilityTreeLayout layout(settings.AbilitiesTree());
    EXPECT_EQ(layout.Places().size(), settings.AbilitiesTree().Abilities().size());
    // Passing false also requires the shipped links to be free of loops, since in a loop at least
    // one link cannot point down.
    ExpectDrawable(layout, false);
}

}  // namespace
