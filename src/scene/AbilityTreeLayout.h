// Where each ability of the tree sits, worked out from the configuration alone so that new
// content needs no layout work: the abilities nothing opens are the roots on the top level;
// every other one sits one level below the lowest of the abilities that open it; columns come
// from a tidy tree over each ability's first opener on the level above: leaves take the next
// free column, a parent sits centred over its children.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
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
    std::size_t Columns() const { return _columns; }

private:
    float PlaceColumns(std::int32_t id,
                       const std::map<std::int32_t, std::vector<std::int32_t>>& children);

    std::map<std::int32_t, Place> _places;
    std::vector<Link> _links;
    std::size_t _levels = 0;
    std::size_t _columns = 0;
};

}  // namespace Scene
