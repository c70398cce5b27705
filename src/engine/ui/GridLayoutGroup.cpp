// GridLayoutGroup: rows of cells, the block aligned in the free space.
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

// Turns cell size, spacing and width into a column count, then places the children as one block of
// rows. ColumnsFor returns at least 1, so SetLayout can divide by it.
int GridLayoutGroup::ColumnsFor(float width) const {
    if (_columns > 0) {
        return _columns;
    }
    const Padding& pad = GetPadding();
    // A row has one gap fewer than cells, so one spacing is added first: width 320 without
    // padding, cells of 100 and spacing 10 give 330 / 110 = 3 columns.
    const float free = width - pad.left - pad.right + _spacing.x;
    const float step = _cellSize.x + _spacing.x;
    return step > 0.0f ? std::max(1, static_cast<int>(std::floor(free / step))) : 1;
}

void GridLayoutGroup::SetLayout(const Vector2& size) {
    const std::vector<RectTransform*> children = LaidOutChildren();
    if (children.empty()) {
        return;
    }
    const int count = static_cast<int>(children.size());
    // With fewer children than columns the block is only as wide as the children, so alignment
    // works on the cells in use.
    const int columns = std::min(ColumnsFor(size.x), count);
    // Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const Padding& pad = GetPadding();
    const float blockWidth =
        static_cast<float>(columns) * _cellSize.x + static_cast<float>(columns - 1) * _spacing.x;
    const float blockHeight =
        static_cast<float>(rows) * _cellSize.y + static_cast<float>(rows - 1) * _spacing.y;
    const Alignment align = ChildAlignment();
    const float startX = pad.left + (size.x - pad.left - pad.right - blockWidth) * align.x;
    const float startY = pad.top + (size.y - pad.top - pad.bottom - blockHeight) * align.y;
    for (int i = 0; i < count; ++i) {
        const int column = i % columns;
        const int row = i / columns;
        PlaceTopLeft(*children[static_cast<std::size_t>(i)],
                     startX + static_cast<float>(column) * (_cellSize.x + _spacing.x),
                     startY + static_cast<float>(row) * (_cellSize.y + _spacing.y), _cellSize);
    }
}

}  // namespace Engine::UI
