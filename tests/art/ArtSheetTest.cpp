// Writes the contact sheet of every sprite to the test folder (art-sheet.png) for looking at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "art/ContactSheet.h"
#include "art/SpriteLibrary.h"

namespace {

TEST(ArtSheet, WritesEverySpriteOnOneSheet) {
    Art::SpriteLibrary library;
    std::vector<const Engine::Image*> sprites;
    for (const std::string& name : library.Names()) {
        sprites.push_back(&library.Get(name));
    }
    const Engine::Image sheet = ArtTest::ContactSheet::Compose(sprites, 128, 10);
    const char* tmp = std::getenv("OH_TEST_TMP");
    const std::filesystem::path dir = tmp != nullptr ? tmp : std::filesystem::temp_directory_path();
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "art-sheet.png").string();
    ASSERT_TRUE(ArtTest::ContactSheet::WritePng(sheet, path)) << path;
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

}  // namespace
