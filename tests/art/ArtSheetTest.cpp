// Writes contact sheets of the art to the test folder for looking at: every sprite on one
// sheet (art-sheet.png) and the planets and world sprites larger (art-world.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "art/ContactSheet.h"
#include "art/SpriteLibrary.h"

namespace {

std::string OutputPath(const std::string& file) {
    const char* tmp = std::getenv("OH_TEST_TMP");
    const std::filesystem::path dir = tmp != nullptr ? tmp : std::filesystem::temp_directory_path();
    std::filesystem::create_directories(dir);
    return (dir / file).string();
}

void WriteSheet(Art::SpriteLibrary& library, const std::vector<std::string>& names, int cell,
                int columns, const std::string& file) {
    std::vector<const Engine::Image*> sprites;
    for (const std::string& name : names) {
        sprites.push_back(&library.Get(name));
    }
    const std::string path = OutputPath(file);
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
        if (name.rfind("res_", 0) != 0 && name.rfind("boost_", 0) != 0 &&
            name.rfind("ability_", 0) != 0) {
            world.push_back(name);
        }
    }
    WriteSheet(library, world, 256, 6, "art-world.png");
}

}  // namespace
