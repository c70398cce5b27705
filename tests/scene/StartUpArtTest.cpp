// The game's pictures at start-up, drawn frame by frame as a window draws them: the first frame
// shows every picture it needs (drawing it again with all the art painted changes nothing),
// the rest are painted over the next frames, and a second start on the same data folder reads
// them all back, paints nothing and draws the same first frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/ManualClock.h"
#include "core/StderrLogSink.h"
#include "engine/TempFolder.h"
#include "engine/headless/OffscreenCanvas.h"
#include "engine/headless/PngFile.h"
#include "engine/headless/RecordingAudioBackend.h"
#include "engine/sdl/SdlTextRasterizer.h"
#include "scene/Game.h"
#include "services/MemorySaveStorage.h"

namespace {

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;
constexpr float STEP = 1.0f / 60.0f;
constexpr int MOST_FRAMES = 3600;  // a minute: the art is long done by then
// The renderer may draw a picture it drew the frame before from a kept copy, a few levels
// off; a missing picture is far more than this.
constexpr int REDRAW_TOLERANCE = 24;

// How many pixels of two same-sized frames differ by more than REDRAW_TOLERANCE in a channel.
int Differing(const Engine::Image& a, const Engine::Image& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) {
        return a.Width() * a.Height();
    }
    int count = 0;
    for (std::size_t i = 0; i < a.Pixels().size(); i += 4) {
        for (std::size_t k = 0; k < 4; ++k) {
            if (std::abs(a.Pixels()[i + k] - b.Pixels()[i + k]) > REDRAW_TOLERANCE) {
                ++count;
                break;
            }
        }
    }
    return count;
}

struct Start {
    std::size_t paintedForFirstFrame = 0;
    std::size_t paintedInAll = 0;
    std::filesystem::path firstFrame;
};

// One start of the game on `data`: its first frame saved as `name`.png, then frames until
// every picture is painted and kept.
Start StartOn(const std::filesystem::path& data, const std::string& name) {
    Start start;
    Engine::OffscreenCanvas canvas(WIDTH, HEIGHT);
    EXPECT_TRUE(canvas.Ready()) << canvas.Error();
    Core::ManualClock clock(1'767'000'000);
    Core::StderrLogSink log;
    Engine::RecordingAudioBackend audio;
    Services::MemorySaveStorage saves;
    Engine::SdlTextRasterizer text{std::filesystem::path(OH_TEST_FONTS_DIR)};
    Scene::GameOptions options;
    options.configDir = std::filesystem::path(OH_TEST_DATA_DIR) / "config";
    options.dataDir = data;
    Scene::GamePlatform platform{clock, log, audio, saves};
    platform.renderer = canvas.Renderer();
    platform.text = &text;
    platform.screenWidth = WIDTH;
    platform.screenHeight = HEIGHT;
    Scene::Game game(options, platform);

    game.Frame(STEP);
    start.paintedForFirstFrame = game.Sprites().PaintedCount();
    start.firstFrame = data.parent_path() / (name + ".png");
    EXPECT_TRUE(canvas.SavePng(start.firstFrame.string()));
    // The same moment drawn again with every picture painted: anything the first frame
    // lacked would show here.
    EXPECT_TRUE(game.DrawNow());
    const std::string whole = (data.parent_path() / (name + "-all-painted.png")).string();
    EXPECT_TRUE(canvas.SavePng(whole));
    EXPECT_EQ(
        Differing(Engine::PngFile::Read(start.firstFrame.string()), Engine::PngFile::Read(whole)),
        0)
        << name << ": the first frame lacks a picture it shows";

    for (int frame = 0; frame < MOST_FRAMES && !game.Painting().Done(); ++frame) {
        clock.Advance(STEP);
        game.Frame(STEP);
    }
    EXPECT_TRUE(game.Painting().Done());
    start.paintedInAll = game.Sprites().PaintedCount();
    return start;
}

TEST(StartUpArt, TheFirstFrameShowsItsPicturesAndASecondStartPaintsNothing) {
    TempFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    std::filesystem::create_directories(data);

    const Start cold = StartOn(data, "first-frame-cold");
    EXPECT_GT(cold.paintedForFirstFrame, 0u);
    EXPECT_LT(cold.paintedForFirstFrame, cold.paintedInAll)
        << "what the first frame does not show is painted after it";
    EXPECT_TRUE(std::filesystem::exists(data / Scene::Game::ART_FILE));

    const Start warm = StartOn(data, "first-frame-warm");
    EXPECT_EQ(warm.paintedInAll, 0u);
    EXPECT_EQ(Engine::PngFile::Read(cold.firstFrame.string()).Pixels(),
              Engine::PngFile::Read(warm.firstFrame.string()).Pixels());
}

}  // namespace
