// The kept pictures: what is written is read back to the same pixels, and a file that is
// missing, stale, cut short or lying about its contents gives no picture rather than a wrong
// one or a crash, so the library paints afresh and writes the file again.
#include "art/SpriteCache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "art/SpriteLibrary.h"
#include "art/SpriteNames.h"
#include "engine/TempFolder.h"

namespace {

constexpr std::uint64_t KEY = 0x1234'5678'9abc'def0ULL;

// A picture with something in every pixel, so a shifted or mixed-up byte shows.
Engine::Image Pattern(int width, int height, int seed) {
    Engine::Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto value = [&](int k) {
                return static_cast<std::uint8_t>((x * k + y * 3 + seed) % 256);
            };
            image.Set(x, y, {value(7), value(11), value(13), value(5)});
        }
    }
    return image;
}

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

void Store(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(SpriteCache, WrittenPicturesReadBackToTheSamePixelsUnderTheirKeyOnly) {
    TempFolder folder;
    const std::filesystem::path file = folder.Path() / "kept";
    const Engine::Image square = Pattern(48, 48, 1);
    const Engine::Image wide = Pattern(64, 16, 2);
    {
        Art::SpriteCache cache(KEY);
        cache.Put("square", square);
        cache.Put("wide", wide);
        ASSERT_TRUE(cache.Write(file));
    }
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));

    const Art::SpriteCache read = Art::SpriteCache::Read(file, KEY);
    ASSERT_EQ(read.Count(), 2u);
    for (const auto& [name, image] : {std::pair{"square", &square}, std::pair{"wide", &wide}}) {
        const auto loaded = read.Load(name);
        ASSERT_TRUE(loaded) << name;
        EXPECT_EQ(loaded->Width(), image->Width()) << name;
        EXPECT_EQ(loaded->Height(), image->Height()) << name;
        EXPECT_EQ(loaded->Pixels(), image->Pixels()) << name;
    }
    EXPECT_FALSE(read.Load("round"));
    EXPECT_EQ(Art::SpriteCache::Read(file, KEY + 1).Count(), 0u) << "another key's pictures";
}

// Offsets in a file of one picture named "p": the header is 24 bytes (name, format, key,
// count), then the name's length and letter, width, height, check and packed size.
constexpr std::size_t COUNT_AT = 20;
constexpr std::size_t WIDTH_AT = 26;
constexpr std::size_t PACKED_SIZE_AT = 38;
constexpr std::size_t PIXELS_AT = 42;

TEST(SpriteCache, ADamagedFileGivesNoPictureAndNoCrash) {
    TempFolder folder;
    const std::filesystem::path file = folder.Path() / "kept";
    Art::SpriteCache whole(KEY);
    whole.Put("p", Pattern(32, 32, 3));
    ASSERT_TRUE(whole.Write(file));
    const std::string good = Bytes(file);
    ASSERT_GT(good.size(), PIXELS_AT + 8);
    ASSERT_TRUE(Art::SpriteCache::Read(file, KEY).Load("p"));

    const auto with = [&good](std::size_t at, char value) {
        std::string bytes = good;
        bytes[at] = value;
        return bytes;
    };
    struct Case {
        const char* what;
        std::function<std::string()> bytes;  // nothing: the file is removed
    };
    const Case cases[] = {
        {"missing", nullptr},
        {"empty", [] { return std::string(); }},
        {"only the header", [&] { return good.substr(0, 24); }},
        {"cut in the table", [&] { return good.substr(0, PACKED_SIZE_AT + 2); }},
        {"cut in the pixels", [&] { return good.substr(0, good.size() / 2); }},
        {"one byte short", [&] { return good.substr(0, good.size() - 1); }},
        {"one byte too many", [&] { return good + 'x'; }},
        {"packed size lying short",
         [&] { return with(PACKED_SIZE_AT, static_cast<char>(good[PACKED_SIZE_AT] - 1)); }},
        {"packed size lying huge", [&] { return with(PACKED_SIZE_AT + 3, '\x7f'); }},
        {"count lying", [&] { return with(COUNT_AT, '\x02'); }},
        {"width zero", [&] { return with(WIDTH_AT, '\0').replace(WIDTH_AT + 1, 1, 1, '\0'); }},
        {"width past the limit", [&] { return with(WIDTH_AT + 1, '\x7f'); }},
        {"width lying", [&] { return with(WIDTH_AT, '\x21'); }},
        {"a pixel byte changed",
         [&] { return with(good.size() - 3, static_cast<char>(good[good.size() - 3] ^ 0x40)); }},
        {"format changed", [&] { return with(8, '\x09'); }},
        {"not ours", [] { return std::string(4096, 'z'); }},
    };
    for (const Case& test : cases) {
        if (test.bytes) {
            Store(file, test.bytes());
        } else {
            std::filesystem::remove(file);
        }
        const Art::SpriteCache read = Art::SpriteCache::Read(file, KEY);
        EXPECT_FALSE(read.Load("p")) << test.what;
    }
}

// The library reads back what an earlier one painted and paints only what is missing or
// damaged, writing the file again then.
TEST(SpriteLibraryKept, ASecondLibraryOnTheSameFilePaintsNothing) {
    TempFolder folder;
    const std::filesystem::path file = folder.Path() / "kept";
    const std::string names[] = {Art::SpriteNames::Star(0), Art::SpriteNames::CLOSE,
                                 Art::SpriteNames::ClosedPlanet(0)};
    const auto paintAll = [&names](Art::SpriteLibrary& library) {
        for (const std::string& name : names) {
            library.Get(name);
        }
        while (library.StoreNext(1) > 0) {
        }
        return library.WriteKept();
    };
    Art::SpriteLibrary first(1);
    first.KeepIn(file);
    ASSERT_TRUE(paintAll(first));
    EXPECT_EQ(first.PaintedCount(), 4u) << "the closed planet paints the open one first";

    Art::SpriteLibrary second(1);
    second.KeepIn(file);
    EXPECT_FALSE(paintAll(second)) << "nothing new to write";
    EXPECT_EQ(second.PaintedCount(), 0u);
    for (const std::string& name : names) {
        EXPECT_EQ(second.Get(name).Pixels(), first.Get(name).Pixels()) << name;
    }

    Art::SpriteLibrary morePlanets(2);  // another catalogue: another key
    morePlanets.KeepIn(file);
    morePlanets.Get(Art::SpriteNames::Star(0));
    EXPECT_EQ(morePlanets.PaintedCount(), 1u);

    std::string bytes = Bytes(file);
    bytes.back() = static_cast<char>(bytes.back() ^ 0x01);
    Store(file, bytes);
    Art::SpriteLibrary damaged(1);
    damaged.KeepIn(file);
    ASSERT_TRUE(paintAll(damaged)) << "a damaged picture is painted and the file written again";
    EXPECT_EQ(damaged.PaintedCount(), 1u);
    Art::SpriteLibrary mended(1);
    mended.KeepIn(file);
    paintAll(mended);
    EXPECT_EQ(mended.PaintedCount(), 0u);
}

}  // namespace
