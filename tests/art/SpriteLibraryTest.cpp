// The sprite catalogue: every name the configuration uses is drawn, the icons are told apart,
// planets look different open and closed, and the same pixels come out on every start.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "art/SpriteLibrary.h"
#include "art/SpriteNames.h"

namespace {

// The icon test turns each id into a sprite name and collects the icons in this order, so an index
// here also labels a failing pair there. An id added here needs an icon clearly unlike all the
// others.
const char* const RESOURCE_IDS[] = {"Soft",
                                    "Hard",
                                    "Wood",
                                    "Metals",
                                    "Antediluvian Technology",
                                    "Minerals",
                                    "Organic",
                                    "Radioactive Elements",
                                    "Coal",
                                    "Ingots",
                                    "Chemicals",
                                    "Computer",
                                    "Precious Stones",
                                    "Radioactive Fuel",
                                    "Armor",
                                    "Medicines",
                                    "Robot",
                                    "Plasmagun",
                                    "Mutant"};

// Mean difference of two same-sized images over the pixels either of them draws, colour
// channels weighted by coverage, in [0, 255]: 0 for equal images.
double Difference(const Engine::Image& a, const Engine::Image& b) {
    // Images of unequal size have no matching pixels, so they score the top of the range and count
    // as different in every caller that asks for a minimum.
    if (a.Width() != b.Width() || a.Height() != b.Height()) {
        return 255.0;
    }
    const auto& pa = a.Pixels();
    const auto& pb = b.Pixels();
    double sum = 0.0;
    std::size_t drawn = 0;
    // Four bytes to a pixel, with alpha at i + 3.
    for (std::size_t i = 0; i < pa.size(); i += 4) {
        // Pixels empty in both images are left out of the mean. Counting them would let wide
        // transparent margins hide a real difference between two small drawings.
        if (pa[i + 3] == 0 && pb[i + 3] == 0) {
            continue;
        }
        ++drawn;
        for (std::size_t k = 0; k < 3; ++k) {
            // Colour is scaled by its own alpha, so the colour stored under a transparent pixel
            // has no effect: a value of 200 at alpha 51 counts as 40.
            const double va = pa[i + k] * pa[i + 3] / 255.0;
            const double vb = pb[i + k] * pb[i + 3] / 255.0;
            sum += va > vb ? va - vb : vb - va;
        }
        // Alpha itself is the fourth channel, unweighted. The bytes are promoted to int, and the
        // larger comes first, so nothing wraps.
        sum += pa[i + 3] > pb[i + 3] ? pa[i + 3] - pb[i + 3] : pb[i + 3] - pa[i + 3];
    }
    // One opaque white pixel against a transparent one sums to 4 * 255 = 1020, and divided by 1 *
    // 4 that gives 255. Two blank images give 0 instead of dividing by zero.
    return drawn == 0 ? 0.0 : sum / static_cast<double>(drawn * 4);
}

// Share of pixels that are visibly drawn (alpha above a quarter).
double Coverage(const Engine::Image& image) {
    std::size_t drawn = 0;
    const auto& p = image.Pixels();
    for (std::size_t i = 3; i < p.size(); i += 4) {
        // Alpha 64 does not count and 65 does, so a faint glow or a soft edge adds nothing to the
        // share.
        drawn += p[i] > 64 ? 1 : 0;
    }
    // Both sides are converted before dividing, since whole-number division would give 0 for any
    // partly covered image. An image without pixels gives not-a-number, which fails every bound
    // tested below.
    return static_cast<double>(drawn) / static_cast<double>(p.size() / 4);
}

class SpriteLibraryTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the drawn count starts at zero and no test
    // sees sprites drawn by another.
    Art::SpriteLibrary library;
};

TEST_F(SpriteLibraryTest, NamesResourceIconsFromTheirIds) {
    // The expected names show the rule: a "res_" prefix, lower case letters and an underscore for
    // each space.
    const std::pair<const char*, const char*> cases[] = {
        {"Soft", "res_soft"},
        {"Antediluvian Technology", "res_antediluvian_technology"},
        {"Radioactive Elements", "res_radioactive_elements"},
        {"Precious Stones", "res_precious_stones"},
        {"Plasmagun", "res_plasmagun"},
    };
    for (const auto& [id, name] : cases) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Art::SpriteNames::Resource(id), name);
    }
    // Only indices 0 and 1 name a sheet. Anything else, negative included, gives an empty name and
    // no error.
    EXPECT_EQ(Art::SpriteNames::Sheet(0), "res_soft");
    EXPECT_EQ(Art::SpriteNames::Sheet(1), "res_hard");
    EXPECT_EQ(Art::SpriteNames::Sheet(2), "");
    EXPECT_EQ(Art::SpriteNames::Sheet(-1), "");
}

TEST_F(SpriteLibraryTest, DrawsOnFirstUseAndRefusesUnknownNames) {
    EXPECT_EQ(library.DrawnCount(), 0u);
    const Engine::Image& soft = library.Get("res_soft");
    EXPECT_EQ(library.DrawnCount(), 1u);
    EXPECT_EQ(&library.Get("res_soft"), &soft);  // kept, not drawn again
    // The three lookups treat an unknown name differently: Find returns null, Has returns false
    // and Get throws.
    EXPECT_EQ(library.Find("res_unobtainium"), nullptr);
    EXPECT_FALSE(library.Has("res_unobtainium"));
    EXPECT_THROW(library.Get("res_unobtainium"), std::out_of_range);
    // A closed planet draws its open look first and reuses it.
    library.Get("planet_3_closed");
    // The three are res_soft, planet_3 and planet_3_closed. The refused name added nothing to the
    // count.
    EXPECT_EQ(library.DrawnCount(), 3u);
}

TEST_F(SpriteLibraryTest, AForgottenSpriteIsDrawnAgainTheSame) {
    // The pixels are copied out, because a reference into the library could not be relied on once
    // the sprite is forgotten.
    const std::vector<std::uint8_t> first = library.Get("planet_5").Pixels();
    const std::vector<std::uint8_t> closed = library.Get("planet_5_closed").Pixels();
    library.Forget("planet_5");
    library.Forget("planet_5_closed");
    library.Forget("no_such_sprite");
    EXPECT_EQ(library.DrawnCount(), 0u);
    // The closed look is asked for first this time, with the open one forgotten too, so the pixels
    // must not depend on which of the two was requested first.
    EXPECT_EQ(library.Get("planet_5_closed").Pixels(), closed);
    EXPECT_EQ(library.Get("planet_5").Pixels(), first);
}

TEST_F(SpriteLibraryTest, DrawsInStepsUntilNothingIsLeft) {
    const std::size_t total = library.Names().size();
    // A step of zero draws nothing and simply reports how many sprites are left.
    EXPECT_EQ(library.DrawNext(0), total);
    EXPECT_EQ(library.DrawNext(5), total - 5);
    EXPECT_EQ(library.DrawnCount(), 5u);
    std::size_t left = total - 5;
    int steps = 0;
    // The cap on steps keeps a count that never reaches zero from hanging the test run.
    while (left > 0 && steps < 1000) {
        const std::size_t before = left;
        left = library.DrawNext(16);
        ASSERT_LT(left, before);  // every step makes progress
        ++steps;
    }
    EXPECT_EQ(left, 0u);
    EXPECT_EQ(library.DrawnCount(), total);
    // Asking for more once everything is drawn is allowed and still reports zero.
    EXPECT_EQ(library.DrawNext(3), 0u);
}

TEST_F(SpriteLibraryTest, EveryResourceIconIsDrawnAndNoTwoAreAlike) {
    // These point at images the library owns, so they rely on earlier sprites staying in place
    // while later ones are drawn.
    std::vector<const Engine::Image*> icons;
    for (const char* id : RESOURCE_IDS) {
        SCOPED_TRACE(id);
        const std::string name = Art::SpriteNames::Resource(id);
        // Checked before Get, which would throw for a missing icon and end the test with a less
        // telling message.
        ASSERT_TRUE(library.Has(name)) << name;
        const Engine::Image& icon = library.Get(name);
        EXPECT_EQ(icon.Width(), Art::SpriteLibrary::ICON_SIZE);
        EXPECT_EQ(icon.Height(), Art::SpriteLibrary::ICON_SIZE);
        // A real picture fills a good part of its square without running off its edges.
        EXPECT_GT(Coverage(icon), 0.25);
        EXPECT_LT(Coverage(icon), 0.9);
        icons.push_back(&icon);
    }
    // Starting j at i + 1 compares each pair once and never an icon with itself, which would score
    // 0. The 19 icons make 171 pairs.
    for (std::size_t i = 0; i < icons.size(); ++i) {
        for (std::size_t j = i + 1; j < icons.size(); ++j) {
            SCOPED_TRACE(std::string(RESOURCE_IDS[i]) + " vs " + RESOURCE_IDS[j]);
            EXPECT_GT(Difference(*icons[i], *icons[j]), 20.0);
        }
    }
}

TEST_F(SpriteLibraryTest, EveryPlanetHasItsOwnLookAndDiffersWhenClosed) {
    std::vector<const Engine::Image*> planets;
    for (int id = 0; id < Art::SpriteLibrary::DEFAULT_PLANET_COUNT; ++id) {
        SCOPED_TRACE(id);
        const Engine::Image& open = library.Get(Art::SpriteNames::Planet(id));
        const Engine::Image& closed = library.Get(Art::SpriteNames::ClosedPlanet(id));
        EXPECT_GT(Coverage(open), 0.3);
        // A closed planet is compared only with its own open look; the pairs further down compare
        // open looks alone.
        EXPECT_GT(Difference(open, closed), 10.0);
        planets.push_back(&open);
    }
    for (std::size_t i = 0; i < planets.size(); ++i) {
        for (std::size_t j = i + 1; j < planets.size(); ++j) {
            SCOPED_TRACE(std::to_string(i) + " vs " + std::to_string(j));
            EXPECT_GT(Difference(*planets[i], *planets[j]), 10.0);
        }
    }
}

TEST(SpriteLibraryPlanets, CatalogueFollowsThePlanetCount) {
    // A count of 15 gives ids 0 to 14, so planet_15 is the first one missing.
    Art::SpriteLibrary library(15);
    EXPECT_TRUE(library.Has("planet_14"));
    EXPECT_TRUE(library.Has("planet_14_closed"));
    EXPECT_FALSE(library.Has("planet_15"));
    // Planets past the designed dozen still get looks of their own.
    EXPECT_GT(Difference(library.Get("planet_12"), library.Get("planet_0")), 8.0);
    // Even a count of zero leaves planet_0 in the catalogue.
    Art::SpriteLibrary none(0);
    EXPECT_TRUE(none.Has("planet_0"));
}

TEST(SpriteLibraryDeterminism, TwoLibrariesDrawTheSameBytes) {
    Art::SpriteLibrary first;
    Art::SpriteLibrary second;
    // The loops below walk the names of the first library only, so both lists must match for the
    // comparison to cover both catalogues.
    ASSERT_EQ(first.Names(), second.Names());
    // Drawn in opposite orders, so no drawing leans on state left by another.
    second.DrawAll();
    for (auto it = first.Names().rbegin(); it != first.Names().rend(); ++it) {
        first.Get(*it);
    }
    for (const std::string& name : first.Names()) {
        SCOPED_TRACE(name);
        EXPECT_EQ(first.Get(name).Pixels(), second.Get(name).Pixels());
    }
}

// Every sprite name a configuration file or the sprite list names.
std::set<std::string> NamedSprites(const std::filesystem::path& root) {
    std::set<std::string> names;
    const std::filesystem::path config = root / "assets" / "config";
    // A std::function, because the lambda has to call itself by name.
    std::function<void(const nlohmann::json&, const std::string&)> walk =
        [&](const nlohmann::json& node, const std::string& key) {
            if (node.is_object()) {
                for (auto it = node.begin(); it != node.end(); ++it) {
                    walk(it.value(), it.key());
                }
            } else if (node.is_array()) {
                for (const auto& item : node) {
                    // Items of an array keep the key of the array, so every string in a list under
                    // "planetSprites" is collected.
                    walk(item, key);
                }
            } else if (node.is_string() && (key.find("Sprite") != std::string::npos ||
                                            key.find("Icon") != std::string::npos)) {
                // The match is case-sensitive: a key "openSprite" counts, while plain "sprite"
                // does not.
                names.insert(node.get<std::string>());
            }
        };
    if (std::filesystem::is_directory(config)) {
        for (const auto& entry : std::filesystem::directory_iterator(config)) {
            if (entry.path().extension() != ".json") {
                continue;
            }
            std::ifstream in(entry.path());
            // The empty key means a bare string at the top of a file is not taken for a sprite.
            // Malformed JSON throws and so fails the calling test.
            walk(nlohmann::json::parse(in), "");
        }
    }
    const std::filesystem::path list = root / "docs" / "sprites.md";
    if (std::filesystem::exists(list)) {
        std::ifstream in(list);
        std::stringstream text;
        text << in.rdbuf();
        // Kept in a named string because the regex iterators point into it for the whole loop.
        const std::string body = text.str();
        // Only names in backticks with one of these four prefixes are found. Group 1 leaves the
        // backticks out.
        const std::regex named("`((?:res|boost|ability|planet)_[a-z0-9_]+)`");
        for (auto it = std::sregex_iterator(body.begin(), body.end(), named);
             it != std::sregex_iterator(); ++it) {
            names.insert((*it)[1].str());
        }
    }
    return names;
}

TEST(SpriteLibraryContent, DrawsEverySpriteTheConfigurationNames) {
    const std::filesystem::path root = OH_SOURCE_DIR;
    if (!std::filesystem::is_directory(root / "assets" / "config")) {
        GTEST_SKIP() << "no configuration files yet";
    }
    const std::set<std::string> names = NamedSprites(root);
    // An empty set would let the loop below pass without checking a single sprite.
    ASSERT_FALSE(names.empty());
    Art::SpriteLibrary library;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // Stops at the first name without art, since the Get below would throw on it.
        ASSERT_TRUE(library.Has(name)) << "no art for " << name;
        EXPECT_GT(Coverage(library.Get(name)), 0.1);
    }
}

TEST(SpriteLibraryContent, WorldSpritesAreThereAndVisible) {
    Art::SpriteLibrary library;
    const char* const world[] = {
        "ship_main_hull", "ship_main_boosters", "ship_cargo_0",  "ship_cargo_1",
        "ship_cargo_2",   "fx_open_flash",      "fx_open_ring",  "fx_open_sparkle",
        "halo_ring",      "hotspot_boost",      "fx_boost_aura", "comet",
        "asteroid_0",     "asteroid_1",         "asteroid_2",    "fx_shot",
        "fx_explosion_0", "fx_explosion_7",     "star_0",        "star_5"};
    for (const char* name : world) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(library.Has(name));
        // Thin rings and sparks cover little of their square, so one pixel with alpha above 64 is
        // enough here.
        EXPECT_GT(Coverage(library.Get(name)), 0.0);
    }
    // The hull and the boosters share one square and centre, and do not cover each other
    // entirely: the arrival grows them separately.
    const Engine::Image& hull = library.Get("ship_main_hull");
    const Engine::Image& boosters = library.Get("ship_main_boosters");
    EXPECT_EQ(hull.Width(), boosters.Width());
    EXPECT_EQ(hull.Height(), boosters.Height());
    // The score also passes on unequal sizes, so the size checks above are what make this a
    // comparison of the drawings.
    EXPECT_GT(Difference(hull, boosters), 10.0);
}

}  // namespace
