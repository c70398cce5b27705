// SceneArt: a sprite name the art does not know is said once, by name, and still draws nothing.
#include "scene/SceneArt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Log.h"
#include "engine/TextureHandle.h"

namespace {

struct Lines : Core::ILogSink {
    void Write(Core::LogLevel, std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

TEST(SceneArt, AnUnknownNameIsLoggedOnceNamingItAndAKnownNameNever) {
    Lines sink;
    Core::Log log(sink);
    Scene::SceneArt art(
        nullptr, [](const std::string&) { return nullptr; },
        [](const std::string& name) { return name == "planet_0"; }, log);

    art.Material("planet_0");
    art.WhenPainted("planet_0", [](Engine::TextureHandle) {});
    EXPECT_TRUE(sink.lines.empty());

    art.Material("planet_O");  // a letter for a digit
    art.Material("planet_O");
    art.WhenPainted("planet_O", [](Engine::TextureHandle) {});
    ASSERT_EQ(sink.lines.size(), 1u);
    EXPECT_EQ(sink.lines[0], "Art: no sprite is named \"planet_O\"; it draws nothing");
}

}  // namespace
