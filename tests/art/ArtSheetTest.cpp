// Writes contact sheets of the art to the test folder for looking at: every sprite on one
// sheet (art-sheet.png) and the planets and world sprites larger (art-world.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "art/ContactSheet.h"
#include "art/SpriteLibrary.h"
#include "engine/Random.h"

namespace {

// Renders the art into PNG files for a person to look at; the tests themselves check only that the
// files get written, and for the sheets that they are not tiny. WriteSheet looks sprites up by
// name and has ContactSheet lay them out in a grid, while the preview test places them by hand on
// one frame. Every path comes from OutputPath, which uses the folder in OH_TEST_TMP, or the
// system's temporary folder when that is not set, and creates it if needed.
std::string OutputPath(const std::string& file) {
    const char* tmp = std::getenv("OH_TEST_TMP");
    const std::filesystem::path dir = tmp != nullptr ? tmp : std::filesystem::temp_directory_path();
    std::filesystem::create_directories(dir);
    return (dir / file).string();
}

void WriteSheet(Art::SpriteLibrary& library, const std::vector<std::string>& names, int cell,
                int columns, const std::string& file) {
    // Holds pointers into the library, so the images must stay where they are while later names
    // are looked up and until the sheet is composed.
    std::vector<const Engine::Image*> sprites;
    for (const std::string& name : names) {
        sprites.push_back(&library.Get(name));
    }
    const std::string path = OutputPath(file);
    // A failed ASSERT returns from this helper only; the calling test carries on with its next
    // sheet.
    ASSERT_TRUE(ArtTest::ContactSheet::WritePng(
        ArtTest::ContactSheet::Compose(sprites, cell, columns), path))
        << path;
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

TEST(ArtSheet, WritesEverySpriteAndTheWorldLarger) {
    Art::SpriteLibrary library;
    WriteSheet(library, library.Names(), 96, 14, "art-sheet.png");
    std::vector<std::string> world;
    for (const std::string& name : library.Names()) {
        // rfind with position 0 can match only at the start of the name, so this drops the three
        // prefixes and keeps a name that has one of them further in.
        if (name.rfind("res_", 0) != 0 && name.rfind("boost_", 0) != 0 &&
            name.rfind("ability_", 0) != 0) {
            world.push_back(name);
        }
    }
    WriteSheet(library, world, 256, 6, "art-world.png");
}

// The art laid out in a phone-sized frame the way the world uses it (a preview of the sprites
// together, not the game's own scene): art-preview.png, full size and halved.
TEST(ArtSheet, ComposesAPhoneSizedPreview) {
    Art::SpriteLibrary library;
    Engine::Image frame(1080, 1920);
    for (int y = 0; y < frame.Height(); ++y) {
        // Runs from 0 at the top to 254 in the last row (1919 * 255 / 1920), so the colour goes
        // from 10, 8, 30 to 28, 20, 72.
        const int t = y * 255 / frame.Height();
        for (int x = 0; x < frame.Width(); ++x) {
            frame.Set(
                x, y,
                {static_cast<std::uint8_t>(10 + t / 14), static_cast<std::uint8_t>(8 + t / 20),
                 static_cast<std::uint8_t>(30 + t / 6), 255});
        }
    }
    using Blit = ArtTest::ContactSheet;
    // Positions are sprite centres in frame pixels, and later sprites cover earlier ones, so the
    // order of these calls is the depth order: nebulas, then stars, then the world.
    Blit::Blit(frame, library.Get("backdrop_nebula_0"), 300, 560, 4.2f, 1.0f);
    Blit::Blit(frame, library.Get("backdrop_nebula_1"), 800, 1450, 4.0f, 0.9f);
    // The seed is fixed so that the sky does not change from run to run and previews can be
    // compared.
    Engine::Random random(7);
    for (int i = 0; i < 170; ++i) {
        // Mostly small stars, a few large ones.
        const int roll = random.Index(20);
        // Of the rolls 0 to 19, six give star_0, four each star_1 and star_2, and three star_5.
        // The last three go by parity: 17 and 19 give star_4, 18 gives star_3.
        const int kind = roll < 6    ? 0
                         : roll < 10 ? 1
                         : roll < 14 ? 2
                         : roll < 17 ? 5
                                     : 3 + roll % 2;
        const std::string star = "star_" + std::to_string(kind);
        Blit::Blit(frame, library.Get(star), random.RangeInclusive(0.0f, 1080.0f),
                   random.RangeInclusive(0.0f, 1920.0f), random.RangeInclusive(0.5f, 1.1f),
                   random.RangeInclusive(0.4f, 1.0f));
    }
    Blit::Blit(frame, library.Get("comet"), 260, 250, 1.1f, 1.0f);
    Blit::Blit(frame, library.Get("planet_4_closed"), 560, 330, 0.8f, 1.0f);
    Blit::Blit(frame, library.Get("planet_0"), 290, 700, 1.0f, 1.0f);
    Blit::Blit(frame, library.Get("planet_1"), 840, 660, 1.0f, 1.0f);
    // Shares its centre with the planet on the next line and is drawn first, so the planet lies
    // over the ring.
    Blit::Blit(frame, library.Get("halo_ring"), 780, 1360, 1.2f, 0.9f);
    Blit::Blit(frame, library.Get("planet_2_closed"), 780, 1360, 1.0f, 1.0f);
    Blit::Blit(frame, library.Get("planet_3_closed"), 230, 1420, 1.0f, 1.0f);
    Blit::Blit(frame, library.Get("asteroid_1"), 120, 1060, 0.7f, 1.0f);
    Blit::Blit(frame, library.Get("ship_cargo_0"), 400, 820, 0.8f, 1.0f);
    Blit::Blit(frame, library.Get("ship_cargo_1"), 700, 760, 0.8f, 1.0f);
    // The boosters and the hull are two layers of one ship at the same centre, with the hull on
    // top.
    Blit::Blit(frame, library.Get("ship_main_boosters"), 540, 1000, 1.0f, 1.0f);
    Blit::Blit(frame, library.Get("ship_main_hull"), 540, 1000, 1.0f, 1.0f);
    Blit::Blit(frame, library.Get("hotspot_boost"), 900, 1700, 1.0f, 1.0f);
    Blit::Blit(frame, library.Get("fx_open_sparkle"), 250, 630, 0.8f, 0.9f);
    const std::string path = OutputPath("art-preview.png");
    ASSERT_TRUE(ArtTest::ContactSheet::WritePng(frame, path));
    ASSERT_TRUE(ArtTest::ContactSheet::WritePng(ArtTest::ContactSheet::Shrink(frame, 2),
                                                OutputPath("art-preview-half.png")));
}

}  // namespace
