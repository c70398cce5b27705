// WebSession: the browser's stages of a game, from the storage to the frames.
#include "web/WebSession.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <string>

#include "engine/sdl/SdlLoop.h"
#include "engine/sdl/SdlMixerBackend.h"
#include "engine/sdl/SdlTextRasterizer.h"
#include "engine/sdl/SdlWindow.h"
#include "scene/Game.h"
#include "services/FileSaveStorage.h"
#include "settings/ConfigError.h"
#include "web/LoadingScreen.h"
#include "web/PageInspector.h"

namespace {

// SDL's software renderer with high DPI draws a quarter of the canvas: without WebGL the
// canvas keeps one pixel per CSS pixel.
EM_JS(int, oh_has_webgl, (), {
    try {
        // A missing context comes back as null and counts as no WebGL, just as an exception does.
        return document.createElement("canvas").getContext("webgl") ? 1 : 0;
    } catch (error) {
        return 0;
    }
});

// Only the change to hidden matters; coming back needs no call, because the main loop's next frame
// goes through Step anyway.
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* session) {
    if (event->hidden) {
        static_cast<Web::WebSession*>(session)->OnHidden();
    }
    return EM_FALSE;
}

}  // namespace

namespace Web {

// Constructing _storage already starts the read that Step waits for. _files keeps a reference to
// _storage, and _log is given _logSink, so the header must go on declaring those two ahead of
// their users.
WebSession::WebSession()
    : _storage(DATA_FOLDER), _log(_logSink, Core::LogLevel::Info), _files(_storage) {}

// Defined here because the header only forward-declares the types held by unique_ptr, and
// destroying them needs their full definitions.
WebSession::~WebSession() = default;

void WebSession::Step() {
    switch (_stage) {
        case Stage::Storage:
            if (_storage.Current() == BrowserStorage::State::Loading) {
                return;
            }
            if (_storage.Current() == BrowserStorage::State::Unavailable) {
                _log.Warning(
                    "The browser keeps no storage for this page ({}): this game will "
                    "not be kept",
                    _storage.Failure());
            }
            // Unavailable storage still gets here, so the game starts either way. Painting begins
            // with the next browser frame, and a failed Start leaves the session in Stopped, where
            // Step does nothing.
            _stage = Start() ? Stage::Painting : Stage::Stopped;
            return;
        case Stage::Painting:
            Paint();
            return;
        case Stage::Playing:
            Play();
            return;
        case Stage::Stopped:
            return;
    }
}

bool WebSession::Start() {
    Engine::SdlWindow::Options windowOptions;
    windowOptions.title = "Orbital Haul";
    windowOptions.highDpi = oh_has_webgl() != 0;
    _window = std::make_unique<Engine::SdlWindow>(windowOptions);
    if (!_window->Ready()) {
        LoadingScreen::Fail("This browser cannot draw the game: " + _window->Error());
        return false;
    }
    _audio = std::make_unique<Engine::SdlMixerBackend>(
        [this](const std::string& line) { _log.Info("{}", line); });
    _text = std::make_unique<Engine::SdlTextRasterizer>(std::filesystem::path(FONTS_FOLDER));
    _saves = std::make_unique<Services::FileSaveStorage>(_files, DATA_FOLDER, _clock, _log);

    Scene::GameOptions options;
    options.configDir = CONFIG_FOLDER;
    options.dataDir = DATA_FOLDER;
    options.soundsDir = SOUNDS_FOLDER;
    Scene::GamePlatform platform{_clock, _logSink, *_audio, *_saves};
    platform.renderer = _window->Renderer();
    // A rasterizer that is not ready is passed on as null, so the game starts without one and the
    // start does not fail.
    platform.text = _text->Ready() ? _text.get() : nullptr;
    platform.screenWidth = _window->Renderer()->OutputWidth();
    platform.screenHeight = _window->Renderer()->OutputHeight();
    platform.paintInSteps = true;
    platform.afterPreferencesWrite = [this] { _storage.Flush(); };
    try {
        // Only a configuration error is turned into a message for the player; other exceptions
        // leave Start.
        _game = std::make_unique<Scene::Game>(options, platform);
    } catch (const Settings::ConfigError& broken) {
        _log.Error("The configuration is broken: {}", broken.what());
        LoadingScreen::Fail("The game's files are damaged. Reload the page to fetch them again.");
        return false;
    }
    PageInspector::Attach(_game.get());
    _loop = std::make_unique<Engine::SdlLoop>(*_window, *_game);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibility);
    return true;
}

// Paints at least one picture per frame, then goes on while the budget lasts. With pictures of 20
// ms each, the second starts at 20 ms, and the check at 40 ms ends the loop.
void WebSession::Paint() {
    const double start = emscripten_get_now();
    std::size_t left = 0;
    do {
        left = _game->PaintStep(1);
        if (_paintTotal == 0) {
            // The total is only known from the first step: if 39 pictures are left after it, the
            // total is 40 and the first report can be 1 of 40.
            _paintTotal = left + 1;
        }
    } while (left > 0 && emscripten_get_now() - start < PAINT_BUDGET_MS);
    LoadingScreen::Progress(_paintTotal - left, _paintTotal);
    if (left == 0) {
        // Taps on the loading screen were not meant for the game.
        SDL_FlushEvents(SDL_FINGERDOWN, SDL_MULTIGESTURE);
        SDL_FlushEvents(SDL_MOUSEMOTION, SDL_MOUSEWHEEL);
        _stage = Stage::Playing;
        // The first game frame runs before the loading screen is taken away, so the player does
        // not see an empty canvas in between.
        Play();
        LoadingScreen::Finish();
    }
}

void WebSession::Play() {
    if (!_loop->Step()) {
        _stage = Stage::Stopped;
    }
}

void WebSession::OnHidden() {
    // The page can be hidden while art is still being painted; the game's frames must not run
    // before that is done.
    if (_stage == Stage::Playing) {
        Play();
    }
}

}  // namespace Web
