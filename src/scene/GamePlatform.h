// What the running platform lends a game instance: the wall clock, the log's destination,
// the sound device, the save storage and, when frames are drawn, the renderer and text.
#pragma once

#include <functional>

#include "core/ILogSink.h"
#include "core/IWallClock.h"
#include "engine/IAudioBackend.h"
#include "engine/IRenderer.h"
#include "engine/ITextRasterizer.h"
#include "services/ISaveStorage.h"

namespace Scene {

struct GamePlatform {
    const Core::IWallClock& wallClock;
    Core::ILogSink& logSink;
    Engine::IAudioBackend& audio;
    Services::ISaveStorage& saveStorage;
    Engine::IRenderer* renderer = nullptr;    // null: nothing is drawn
    Engine::ITextRasterizer* text = nullptr;  // needed with a renderer
    int screenWidth = 1080;                   // pixels of the frame
    int screenHeight = 1920;
    bool drawEachFrame = true;  // false: frames are drawn only when Game::DrawNow asks
    // true: the art is painted by Game::PaintStep calls (a loading screen) before the first
    // frame, instead of all at once while the game is built.
    bool paintInSteps = false;
    // Called after every write of the preferences file (a browser flushes its storage there).
    std::function<void()> afterPreferencesWrite = {};
};

}  // namespace Scene
