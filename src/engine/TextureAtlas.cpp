// TextureAtlas: shelves of free runs, first the snuggest shelf, then a new one, then any.
#include "engine/TextureAtlas.h"

#include <algorithm>

namespace Engine {

// Packs rectangles into square pages, each split into horizontal shelves whose free space is a
// sorted list of gaps. Add tries the pages in turn and AddTo picks a shelf; Remove returns the
// space and merges it with its neighbours. Gaps count whole cells, border included, while a Place
// holds the inner picture, so both directions convert by the padding.
TextureAtlas::TextureAtlas(int pageSize, int padding) : _pageSize(pageSize), _padding(padding) {}

std::optional<TextureAtlas::Place> TextureAtlas::Add(int width, int height) {
    const int cellWidth = width + 2 * _padding;
    const int cellHeight = height + 2 * _padding;
    if (width <= 0 || height <= 0 || cellWidth > _pageSize || cellHeight > _pageSize) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < _pages.size(); ++i) {
        if (const auto rect = AddTo(_pages[i], cellWidth, cellHeight)) {
            return Place{static_cast<int>(i), *rect};
        }
    }
    _pages.emplace_back();
    // The size check above guarantees that an empty page has room, so this result always holds a
    // value.
    return Place{static_cast<int>(_pages.size()) - 1, *AddTo(_pages.back(), cellWidth, cellHeight)};
}

std::optional<RectInt> TextureAtlas::AddTo(Page& page, int width, int height) {
    const auto placed = [this, width, height](const Shelf& shelf, int x) {
        return RectInt{x + _padding, shelf.y + _padding, width - 2 * _padding,
                       height - 2 * _padding};
    };
    // The lowest shelf the picture fills at least half of, so short pictures do not take up
    // the rows of tall ones.
    Shelf* snug = nullptr;
    for (Shelf& shelf : page.shelves) {
        // A cell 20 high accepts shelves from 20 to 40 high; one of 41 would be less than half
        // filled.
        const bool fits = shelf.height >= height && height * 2 >= shelf.height &&
                          std::any_of(shelf.gaps.begin(), shelf.gaps.end(),
                                      [width](const Gap& gap) { return gap.width >= width; });
        if (fits && (snug == nullptr || shelf.height < snug->height)) {
            snug = &shelf;
        }
    }
    int x = 0;
    if (snug != nullptr && Take(*snug, width, x)) {
        return placed(*snug, x);
    }
    if (page.Bottom() + height <= _pageSize) {
        // A new shelf takes exactly the cell's height and starts as one gap across the page, so
        // the Take that follows succeeds.
        page.shelves.push_back({page.Bottom(), height, {Gap{0, _pageSize}}});
        Take(page.shelves.back(), width, x);
        return placed(page.shelves.back(), x);
    }
    for (Shelf& shelf : page.shelves) {  // the page is full of shelves: any that holds it
        if (shelf.height >= height && Take(shelf, width, x)) {
            return placed(shelf, x);
        }
    }
    return std::nullopt;
}

bool TextureAtlas::Take(Shelf& shelf, int width, int& x) {
    // The leftmost gap wide enough is used and shrinks from its left end; `x` is written only on
    // success.
    const auto gap = std::find_if(shelf.gaps.begin(), shelf.gaps.end(),
                                  [width](const Gap& g) { return g.width >= width; });
    if (gap == shelf.gaps.end()) {
        return false;
    }
    x = gap->x;
    gap->x += width;
    gap->width -= width;
    if (gap->width == 0) {
        shelf.gaps.erase(gap);
    }
    return true;
}

void TextureAtlas::Remove(const Place& place) {
    if (place.page < 0 || place.page >= PageCount()) {
        return;
    }
    Page& page = _pages[static_cast<std::size_t>(place.page)];
    const int top = place.rect.y - _padding;
    // AddTo placed the picture one padding below its shelf's top, so subtracting it gives the
    // shelf's y, which is unique within a page.
    const auto shelf = std::find_if(page.shelves.begin(), page.shelves.end(),
                                    [top](const Shelf& s) { return s.y == top; });
    if (shelf == page.shelves.end()) {
        return;
    }
    const Gap freed{place.rect.x - _padding, place.rect.width + 2 * _padding};
    std::vector<Gap>& gaps = shelf->gaps;
    auto at = std::lower_bound(gaps.begin(), gaps.end(), freed,
                               [](const Gap& a, const Gap& b) { return a.x < b.x; });
    at = gaps.insert(at, freed);
    // Touching gaps are joined so that wide pictures can fit again. Freeing {10, 20} between {0,
    // 10} and {30, 5} gives {10, 25}, then {0, 35}. The right side goes first because joining the
    // left erases `at`.
    if (std::next(at) != gaps.end() && at->x + at->width == std::next(at)->x) {
        at->width += std::next(at)->width;
        gaps.erase(std::next(at));
    }
    if (at != gaps.begin() && std::prev(at)->x + std::prev(at)->width == at->x) {
        std::prev(at)->width += at->width;
        gaps.erase(at);
    }
    // Empty shelves at the bottom give their height back to the page.
    while (!page.shelves.empty() && page.shelves.back().gaps.size() == 1 &&
           page.shelves.back().gaps[0].width == _pageSize) {
        // An empty shelf with used ones below it stays until those go, since only the last can be
        // dropped. Pages themselves are kept, so page numbers already handed out remain valid.
        page.shelves.pop_back();
    }
}

}  // namespace Engine
