// Game: the composition of one game instance and its frame.
#include "scene/Game.h"

#include <algorithm>

#include "art/SpriteNames.h"
#include "core/StartGameService.h"
#include "engine/GameObject.h"
#include "scene/InterfaceKit.h"
#include "scene/SocialSdkHost.h"
#include "scene/TutorialBuilder.h"
#include "settings/PlanetSettings.h"
#include "ui/DataPanelView.h"
#include "ui/MainViewsContainer.h"
#include "views/MainShipView.h"

namespace Scene {

// Wires an engine, its services and its scene together, then maps the platform's calls onto them.
// The constructor goes from input hooks and renderers to sound, services and art, and ends in
// BuildScene, which needs them all. After that Frame steps the engine, and OnLifecycle turns
// notices into focus, pause and quit calls. A null _worldRenderer means nothing can be drawn:
// there is then no skin, no interface and no DrawNow. Once _quitRequested is set it stays set, and
// Frame and Back answer false.
Game::Game(const GameOptions& options, const GamePlatform& platform)
    : _options(options),
      _platform(platform),
      _log(platform.logSink, options.debug ? Core::LogLevel::Debug : Core::LogLevel::Info),
      _timeUtility(platform.wallClock),
      _engine(options.seed == 0 ? Engine::Random::DEFAULT_SEED : options.seed),
      _frameTime(_engine.Time()),
      _delayedCalls(_engine.Tweens()),
      _preferences(options.dataDir / PREFERENCES_FILE),
      _analyticsSink(options.dataDir),
      _assets(options.configDir),
      _sound(platform.audio),
      _pointer(_engine, _input, platform.renderer),
      _timeScale(_engine.Time()) {
    if (_platform.afterPreferencesWrite) {
        _preferences.SetAfterWrite(_platform.afterPreferencesWrite);
    }
    // The interface answers "over an element" before the world hears of the pointer.
    _events = std::make_unique<Engine::UI::EventSystem>(_engine, _input);
    _engine.AddFrameHook(Engine::FrameStage::Input, *_events);
    _engine.AddFrameHook(Engine::FrameStage::Input, _pointer);
    // Both are needed: a renderer without text leaves the world renderer null, and the interface
    // is then not built either.
    if (_platform.renderer != nullptr && _platform.text != nullptr) {
        _textCache = std::make_unique<Engine::TextCache>(*_platform.renderer, *_platform.text);
        _worldRenderer =
            std::make_unique<Engine::WorldRenderer>(_engine, *_platform.renderer, *_textCache);
        if (_platform.drawEachFrame) {
            _engine.AddFrameHook(Engine::FrameStage::Draw, _artSchedule);
            _engine.AddFrameHook(Engine::FrameStage::Draw, *_worldRenderer);
        }
    }
    // Comes after the world renderer's hook is added, so the interface's own draw hook follows it
    // and the interface lands on top of the world.
    SetUpInterface();
    Services::SoundService& sound =
        _sound.Place(_engine.GetScene(), options.soundsDir, _preferences, _log);
    const Core::MainInstaller::Environment environment{
        {_log, _timeUtility, _frameTime, _assets, _platform.saveStorage, _analyticsSink,
         _delayedCalls},
        _engine,
        sound,
        _preferences};
    _installer = std::make_unique<Core::MainInstaller>(environment);
    // One past the highest planet id, not the number of planets: ids 0, 1 and 4 give 5, and an
    // empty list gives 1.
    int planetCount = 1;
    for (const auto& planet : _installer->Settings().Planets().PlanetsList()) {
        planetCount = std::max(planetCount, planet.Id + 1);
    }
    _sprites = std::make_unique<Art::SpriteLibrary>(planetCount);
    // Keeping painted pictures takes a renderer and a data folder; without either, no cache file
    // is set.
    if (_platform.renderer != nullptr && !options.dataDir.empty()) {
        _sprites->KeepIn(options.dataDir / ART_FILE);
    }
    // The lambdas reach _sprites through this at call time, so the library has to exist before the
    // art and outlive it; the member order sees to the second.
    _art = std::make_unique<SceneArt>(
        _platform.renderer, [this](const std::string& name) { return _sprites->Find(name); },
        [this](const std::string& name) { return _sprites->Has(name); }, _log);
    BuildScene();
}

void Game::SetUpInterface() {
    if (!_worldRenderer) {
        return;
    }
    _skin = std::make_unique<Engine::UI::UiSkin>(*_platform.renderer);
    _uiRenderer =
        std::make_unique<Engine::UI::UiRenderer>(_engine, *_platform.renderer, *_textCache);
    // The renderer gets the address of the member, still empty here; BuildScene assigns new
    // contents to the same object as the icon sheets arrive.
    _uiRenderer->SetDefaultSpriteSheet(&_icons);
    if (_platform.drawEachFrame) {
        _engine.AddFrameHook(Engine::FrameStage::Draw, *_uiRenderer);
    }
}

// The order follows the arguments: the interface needs the overlay's root and the world's ship,
// and the sky needs both world and overlay.
void Game::BuildScene() {
    _world = WorldBuilder(_engine, _input, *_installer, *_art).Build();
    _overlay = OverlayBuilder(_engine.GetScene(), *_installer, _log, _skin.get(), _options.debug)
                   .Build(_platform.screenWidth, _platform.screenHeight);
    BuildInterface();
    _sky = SkyBuilder(_input, *_installer, *_art).Build(_world, _overlay);
    // Both slots exist from the start, so the sheets may arrive in either order: each callback
    // fills its own slot and rebuilds the sheet from the two, keeping the icon numbers fixed.
    _iconSprites.assign(2, Engine::Sprite{});
    for (int index = 0; index < 2; ++index) {
        _art->WhenPainted(Art::SpriteNames::Sheet(index),
                          [this, index](Engine::TextureHandle texture) {
                              _iconSprites[static_cast<std::size_t>(index)].texture = texture;
                              _icons = Engine::UI::SpriteSheet(_iconSprites);
                          });
    }
    _engine.GetScene().CreateObject("Social").AddComponent<SocialSdkHost>(_socialSdk, _timeScale,
                                                                          _log);
    // Waking waits until world, overlay, interface and sky are all in place, and start stage B
    // runs only on a woken scene.
    WorldBuilder::Wake(_world);
    OverlayBuilder::Wake(_overlay);
    _installer->Start().RunStageB();
    if (_worldRenderer && _platform.drawEachFrame) {
        _artSchedule.Start(_engine, *_platform.renderer, *_art, *_sprites);
    }
}

void Game::BuildInterface() {
    // Without a skin _interface keeps its empty state, which is why Back tests the views for null.
    if (!_skin) {
        return;
    }
    Engine::UI::Widgets widgets(*_skin);
    InterfaceKit kit(*_installer, widgets, *_art, _log, _options.debug);
    _interface = InterfaceBuilder(kit).Build(*_overlay.root);
    TutorialBuilder(kit, _world, _overlay).Build();
    _world.mainShip->SetPanelView(_interface.dataPanel);
}

std::size_t Game::PaintStep(std::size_t count) {
    const std::size_t left = _art->PaintNext(count);
    // The pictures are realised only once none are left to paint, so earlier steps just report how
    // many remain.
    if (left == 0) {
        _art->Realise();
    }
    return left;
}

Game::~Game() {
    // Scene components call into the services as they go, so the scene goes first.
    _engine.GetScene().DestroyAll();
    // The services hold references to the log, the engine, the preferences and the sound, so they
    // go while those members still stand.
    _installer.reset();
    // Hooks come off before the hooked members are destroyed. This also runs when drawEachFrame is
    // false and no draw hook was added, so removing an unknown hook has to be harmless.
    if (_worldRenderer) {
        _engine.RemoveFrameHook(Engine::FrameStage::Draw, *_worldRenderer);
    }
    if (_uiRenderer) {
        _engine.RemoveFrameHook(Engine::FrameStage::Draw, *_uiRenderer);
    }
    _engine.RemoveFrameHook(Engine::FrameStage::Draw, _artSchedule);
    _engine.RemoveFrameHook(Engine::FrameStage::Input, _pointer);
    _engine.RemoveFrameHook(Engine::FrameStage::Input, *_events);
}

void Game::OnLifecycle(Engine::LifecycleEvent event) {
    switch (event) {
        case Engine::LifecycleEvent::FocusLost:
            _engine.NotifyFocus(false);
            break;
        case Engine::LifecycleEvent::FocusGained:
            _engine.NotifyFocus(true);
            break;
        case Engine::LifecycleEvent::Paused:
        case Engine::LifecycleEvent::EnteredBackground:
            _platform.audio.SetPaused(true);
            _engine.NotifyPause(true);
            break;
        case Engine::LifecycleEvent::Resumed:
        case Engine::LifecycleEvent::EnteredForeground:
            _platform.audio.SetPaused(false);
            _engine.NotifyPause(false);
            break;
        case Engine::LifecycleEvent::Quit:
            // A repeated quit notice is ignored, so the components hear of it once.
            if (!_quitRequested) {
                _quitRequested = true;
                _engine.NotifyQuit();
            }
            break;
    }
}

bool Game::Back() {
    return _interface.views != nullptr && !_quitRequested && _interface.views->Back();
}

bool Game::DrawNow() {
    if (!_worldRenderer) {
        return false;
    }
    // Pictures still waiting are realised first, so that this one drawing can show them.
    _art->Realise();
    _worldRenderer->Draw();
    if (_uiRenderer) {
        _uiRenderer->Draw();
    }
    return true;
}

bool Game::Frame(float deltaSeconds) {
    if (_quitRequested) {
        return false;
    }
    if (_worldRenderer && _platform.drawEachFrame && _platform.paintInSteps) {
        _art->Realise();  // a platform that paints in steps may start before the last one
    }
    _engine.Frame(deltaSeconds);
    // Tested again because a quit can arrive while the engine runs the frame; the caller then
    // learns of it now and not one frame later.
    return !_quitRequested;
}

}  // namespace Scene
