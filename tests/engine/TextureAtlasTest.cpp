// Packing pictures onto atlas pages: every place lies on its page with its border and overlaps
// no other, a picture that fits no page starts a new one, freed places are used again, and a
// picture larger than a page is refused.
#include "engine/TextureAtlas.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Engine::TextureAtlas;

constexpr int PAGE = 128;
constexpr int PADDING = 1;

// The place with its border round it.
Engine::RectInt Cell(const TextureAtlas::Place& place) {
    return {place.rect.x - PADDING, place.rect.y - PADDING, place.rect.width + 2 * PADDING,
            place.rect.height + 2 * PADDING};
}

bool Overlap(const TextureAtlas::Place& a, const TextureAtlas::Place& b) {
    const Engine::RectInt p = Cell(a);
    const Engine::RectInt q = Cell(b);
    return a.page == b.page && p.x < q.x + q.width && q.x < p.x + p.width && p.y < q.y + q.height &&
           q.y < p.y + p.height;
}

void ExpectApart(const std::vector<TextureAtlas::Place>& places) {
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Engine::RectInt cell = Cell(places[i]);
        EXPECT_TRUE(cell.x >= 0 && cell.y >= 0 && cell.x + cell.width <= PAGE &&
                    cell.y + cell.height <= PAGE)
            << "picture " << i << " off its page";
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(Overlap(places[i], places[j])) << "pictures " << j << " and " << i;
        }
    }
}

TEST(TextureAtlas, PicturesOfMixedSizesLieApartOnTheirPagesAndALateOneStartsANewPage) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> sizes;
        int pages;  // once all are placed
    };
    const std::vector<Case> cases = {
        {"one row of equals", {{30, 30}, {30, 30}, {30, 30}, {30, 30}}, 1},
        {"tall and short mixed",
         {{60, 60}, {10, 8}, {60, 60}, {20, 12}, {5, 5}, {100, 20}, {7, 12}, {12, 12}},
         1},
        {"text-like strips", {{100, 14}, {80, 14}, {90, 16}, {40, 14}, {120, 10}, {30, 16}}, 1},
        {"a page's worth, then a late one", {{62, 62}, {62, 62}, {62, 62}, {62, 62}, {20, 20}}, 2},
        {"as large as a page", {{PAGE - 2 * PADDING, PAGE - 2 * PADDING}, {1, 1}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextureAtlas atlas(PAGE, PADDING);
        std::vector<TextureAtlas::Place> places;
        for (const auto& [width, height] : c.sizes) {
            const auto place = atlas.Add(width, height);
            ASSERT_TRUE(place.has_value());
            EXPECT_EQ(place->rect.width, width);
            EXPECT_EQ(place->rect.height, height);
            places.push_back(*place);
        }
        ExpectApart(places);
        EXPECT_EQ(atlas.PageCount(), c.pages);
    }
}

TEST(TextureAtlas, FreedPlacesAreUsedAgainAndTooLargeAPictureIsRefused) {
    TextureAtlas atlas(PAGE, PADDING);
    std::vector<TextureAtlas::Place> places;
    for (int i = 0; i < 4; ++i) {
        places.push_back(*atlas.Add(62, 62));  // fills the page
    }
    // Text comes and goes: a freed place takes the next picture of about its size.
    atlas.Remove(places[1]);
    const auto again = atlas.Add(50, 40);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->page, 0);
    places[1] = *again;
    ExpectApart(places);

    // Emptied shelves at the bottom give their height back: a taller picture fits there.
    atlas.Remove(places[2]);
    atlas.Remove(places[3]);
    const auto tall = atlas.Add(120, 62);
    ASSERT_TRUE(tall.has_value());
    EXPECT_EQ(tall->page, 0);
    places.resize(2);
    places.push_back(*tall);
    ExpectApart(places);
    EXPECT_EQ(atlas.PageCount(), 1);

    EXPECT_FALSE(atlas.Add(PAGE - 1, 4).has_value());
    EXPECT_FALSE(atlas.Add(0, 4).has_value());
}

}  // namespace
