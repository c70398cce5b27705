// Where each ability of the tree sits, worked out from the configuration alone so that new
// content needs no layout work: the abilities nothing opens are the roots on the top level;
// every other one sits one level below the lowest of the abilities that open it; columns come
// from a tidy tree over each ability's first opener on the level above: each subtree is pushed
// right of its elder siblings' just far enough to keep one column between them on every level
// they share, and a parent sits centred over its first and last child.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace Settings {
class AbilitiesTree;
}

namespace Scene {

class AbilityTreeLayout {
public:
    struct Place {
        std::size_t level = 0;  // 0 at the top
        float column = 0.0f;    // in columns from the left; a parent may sit between two
    };
    struct Link {
        std::int32_t from = 0;  // the researched ability
        std::int32_t to = 0;    // the one it opens
    };

    explicit AbilityTreeLayout(const Settings::AbilitiesTree& tree);

    const std::map<std::int32_t, Place>& Places() const { return _places; }
    const std::vector<Link>& Links() const { return _links; }  // in authored order
    std::size_t Levels() const { return _levels; }
    float Columns() const { return _columns; }  // the width, in columns; every column is below

private:
    // Per level, the leftmost and rightmost column a subtree takes, from its root's column.
    using Contour = std::map<std::size_t, std::pair<float, float>>;
    using Children = std::map<std::int32_t, std::vector<std::int32_t>>;

    // Lays the trees of `ids` side by side; returns their offsets from the first one's column
    // and fills their joint contour.
    std::vector<float> PackSiblings(const std::vector<std::int32_t>& ids, const Children& children,
                                    Contour& joint);
    // Lays out the subtree of `id`, its children's offsets kept in _offsets.
    Contour Subtree(std::int32_t id, const Children& children);
    void PlaceFrom(std::int32_t id, float column, const Children& children);

    std::map<std::int32_t, Place> _places;
    std::map<std::int32_t, float> _offsets;  // a node's column from its parent's
    std::vector<Link> _links;
    std::size_t _levels = 0;
    float _columns = 0.0f;
};

}  // namespace Scene
