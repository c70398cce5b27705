// One game in a browser tab, driven one browser frame at a time: it waits for the data
// folder to be read in from the browser's storage, builds the game on the page's canvas,
// paints the art a few pictures a frame behind the page's loading screen, then runs the
// game's frames. When the page is hidden the browser stops calling, so the pause (and the
// save it makes) runs at once, before the browser freezes the tab.
#pragma once

#include <cstddef>
#include <memory>

#include "core/Log.h"
#include "core/StderrLogSink.h"
#include "core/SystemClock.h"
#include "web/BrowserStorage.h"
#include "web/SyncedFileStore.h"

namespace Engine {
class SdlLoop;
class SdlMixerBackend;
class SdlTextRasterizer;
class SdlWindow;
}  // namespace Engine

namespace Scene {
class Game;
}

namespace Services {
class FileSaveStorage;
}

namespace Web {

class WebSession {
public:
    static constexpr const char* DATA_FOLDER = "/data";
    static constexpr const char* CONFIG_FOLDER = "/assets/config";
    static constexpr const char* SOUNDS_FOLDER = "/assets/sounds";
    static constexpr const char* FONTS_FOLDER = "/assets/fonts";
    // Painting stops for the frame once this much of it is spent, so the loading screen
    // keeps moving (a planet takes about 20 ms on a phone).
    static constexpr double PAINT_BUDGET_MS = 30.0;

    WebSession();
    ~WebSession();
    WebSession(const WebSession&) = delete;
    WebSession& operator=(const WebSession&) = delete;

    // One browser frame.
    void Step();
    // The page was hidden (or is being left): the game hears of it now, not on the next frame.
    void OnHidden();

private:
    enum class Stage { Storage, Painting, Playing, Stopped };

    // Builds the window and the game; false (the player told why) when that fails.
    bool Start();
    void Paint();
    void Play();

    Stage _stage = Stage::Storage;
    BrowserStorage _storage;
    Core::SystemClock _clock;
    Core::StderrLogSink _logSink;
    Core::Log _log;
    SyncedFileStore _files;
    std::unique_ptr<Engine::SdlWindow> _window;
    std::unique_ptr<Engine::SdlMixerBackend> _audio;
    std::unique_ptr<Engine::SdlTextRasterizer> _text;
    std::unique_ptr<Services::FileSaveStorage> _saves;
    std::unique_ptr<Scene::Game> _game;
    std::unique_ptr<Engine::SdlLoop> _loop;
    std::size_t _paintTotal = 0;
};

}  // namespace Web
