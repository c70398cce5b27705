// SceneArt: a sprite name the art does not know is said once, by name, and still draws nothing;
// painted in steps, as a loading screen does, each name is painted once, however many sprites
// asked for it, and Realise afterwards hands out what was painted.
#include "scene/SceneArt.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/Log.h"
#include "engine/TextureHandle.h"
#include "engine/headless/OffscreenCanvas.h"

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

struct Painted {
    std::map<std::string, int> calls;
    Engine::Image image{4, 4, {255, 255, 255, 255}};
};

TEST(SceneArt, PaintsInStepsEachNameOnceThenRealiseServesEveryRequest) {
    Engine::OffscreenCanvas frame(64, 64);
    ASSERT_TRUE(frame.Ready());
    Painted painted;
    Lines sink;
    Core::Log log(sink);
    Scene::SceneArt art(
        frame.Renderer(),
        [&painted](const std::string& name) {
            ++painted.calls[name];
            return name == "unknown" ? nullptr : &painted.image;
        },
        [](const std::string& name) { return name != "unknown"; }, log);
    std::vector<std::string> received;
    for (const char* name : {"planet", "ship", "planet", "unknown"}) {
        art.WhenPainted(name, [&received, name](Engine::TextureHandle texture) {
            received.push_back(std::string(name) + (texture ? "" : " (none)"));
        });
    }
    art.Material("halo");

    // Four distinct names: planet, ship, unknown and the look's picture.
    EXPECT_EQ(art.PaintNext(1), 3u);
    EXPECT_EQ(art.PaintNext(2), 1u);
    EXPECT_TRUE(received.empty()) << "nothing is handed out before Realise";
    EXPECT_EQ(art.PaintNext(5), 0u);
    EXPECT_EQ(art.PaintNext(5), 0u);

    art.Realise();
    EXPECT_EQ(received, (std::vector<std::string>{"planet", "ship", "planet", "unknown (none)"}));
    EXPECT_TRUE(art.Material("halo")->texture);
    for (const auto& [name, calls] : painted.calls) {
        EXPECT_EQ(calls, 1) << name << " painted again";
    }
    EXPECT_EQ(painted.calls.size(), 4u);
}

TEST(SceneArt, WithoutARendererNothingIsLeftToPaint) {
    int calls = 0;
    Lines sink;
    Core::Log log(sink);
    Scene::SceneArt art(
        nullptr,
        [&calls](const std::string&) {
            ++calls;
            return nullptr;
        },
        [](const std::string&) { return true; }, log);
    art.WhenPainted("planet", [](Engine::TextureHandle) {});
    EXPECT_EQ(art.PaintNext(1), 0u);
    EXPECT_EQ(calls, 0);
}

}  // namespace
