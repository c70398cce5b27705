// Places the active children in cells of one size, row by row from the top left, with a
// fixed number of columns (or as many as fit the width when the count is 0).
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine::UI {

class GridLayoutGroup : public LayoutGroup {
public:
    const Vector2& CellSize() const { return _cellSize; }
    void SetCellSize(const Vector2& size) { _cellSize = size; }
    const Vector2& Spacing() const { return _spacing; }
    void SetSpacing(const Vector2& spacing) { _spacing = spacing; }
    int ColumnCount() const { return _columns; }
    void SetColumnCount(int columns) { _columns = columns < 0 ? 0 : columns; }

    // The columns used for a width of `width` canvas units.
    int ColumnsFor(float width) const;
    void SetLayout(const Vector2& size) override;

private:
    Vector2 _cellSize{100.0f, 100.0f};
    Vector2 _spacing{0.0f, 0.0f};
    int _columns = 0;
};

}  // namespace Engine::UI
