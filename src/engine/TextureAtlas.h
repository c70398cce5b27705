// Where pictures go on the shared pages of an atlas: rows ("shelves") of pictures of about one
// height, each picture with a border of `padding` texels round it (the backend repeats the
// picture's edge there, so filtering never reaches a neighbour). Pictures come and go at any
// time (the art is painted on first use, text is rasterised and released): a freed place is
// reused by a later picture that fits it, a shelf left empty at the bottom of its page is
// given back, and a picture that fits no page starts a new one.
#pragma once

#include <optional>
#include <vector>

#include "engine/RectInt.h"

namespace Engine {

class TextureAtlas {
public:
    struct Place {
        int page = 0;
        RectInt rect;  // the picture itself, in texels of its page; its border lies round it
    };

    TextureAtlas(int pageSize, int padding);

    // A place for a picture of `width` × `height` texels; none when it cannot fit on a page.
    std::optional<Place> Add(int width, int height);
    // Frees a place Add gave.
    void Remove(const Place& place);

    int PageSize() const { return _pageSize; }
    int PageCount() const { return static_cast<int>(_pages.size()); }

private:
    struct Gap {
        int x = 0;
        int width = 0;
    };
    struct Shelf {
        int y = 0;
        int height = 0;
        std::vector<Gap> gaps;  // free runs along the shelf, left to right
    };
    struct Page {
        std::vector<Shelf> shelves;  // top to bottom
        int Bottom() const {
            return shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
        }
    };

    std::optional<RectInt> AddTo(Page& page, int width, int height);
    static bool Take(Shelf& shelf, int width, int& x);

    int _pageSize;
    int _padding;
    std::vector<Page> _pages;
};

}  // namespace Engine
