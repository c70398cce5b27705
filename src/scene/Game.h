// One running game: the engine, the services, the scene, and the platform's notices mapped
// onto them. The platform (a window's loop, the headless runner, a phone) feeds the touch
// list and calls Frame once per frame; nothing here blocks or keeps global state, so two
// games can live side by side in one process.
#pragma once

#include <memory>

#include "art/SpriteLibrary.h"
#include "core/Log.h"
#include "core/MainInstaller.h"
#include "core/TimeUtility.h"
#include "engine/EngineContext.h"
#include "engine/IApplication.h"
#include "engine/Input.h"
#include "engine/KeyValueStore.h"
#include "engine/PointerDispatcher.h"
#include "engine/TextCache.h"
#include "engine/WorldRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSkin.h"
#include "scene/ArtSchedule.h"
#include "scene/EngineDelayedCalls.h"
#include "scene/EngineFrameTime.h"
#include "scene/EngineTimeScale.h"
#include "scene/GameOptions.h"
#include "scene/GamePlatform.h"
#include "scene/InterfaceBuilder.h"
#include "scene/OverlayBuilder.h"
#include "scene/SceneArt.h"
#include "scene/SkyBuilder.h"
#include "scene/SoundRig.h"
#include "scene/WorldBuilder.h"
#include "services/JsonLinesAnalyticsSink.h"
#include "services/LocalSocialSdk.h"
#include "settings/FolderAssetSource.h"

namespace Scene {

class Game final : public Engine::IApplication {
public:
    static constexpr const char* PREFERENCES_FILE = "preferences.kv";
    // The painted pictures kept between runs (read back instead of painted again).
    static constexpr const char* ART_FILE = "painted-art.cache";

    // Builds the services and the scene and runs the start sequence. Throws
    // Settings::ConfigError when the configuration is broken.
    Game(const GameOptions& options, const GamePlatform& platform);
    ~Game() override;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Engine::Input& FrameInput() override { return _input; }
    // Focus, pause (or the background) and quit, as the components and the sound expect them.
    void OnLifecycle(Engine::LifecycleEvent event) override;
    void OnBack() override { Back(); }
    // Closes the top window, else the data panel; with nothing open it does nothing and
    // returns false.
    bool Back();
    bool Frame(float deltaSeconds) override;

    // Paints up to `count` more of the scene's pictures and returns how many are left; at 0
    // the art is ready and frames can be drawn. For platforms that set paintInSteps.
    std::size_t PaintStep(std::size_t count);

    // Draws the current state of the scene now (screenshots of a game that does not draw
    // each frame); false without a renderer.
    bool DrawNow();

    Engine::UI::EventSystem& Events() const { return *_events; }
    bool QuitRequested() const { return _quitRequested; }
    Core::MainInstaller& Services() const { return *_installer; }
    Engine::EngineContext& Engine() { return _engine; }
    const Engine::EngineContext& Engine() const { return _engine; }
    Core::Log& Log() { return _log; }
    const GameOptions& Options() const { return _options; }
    // The world's objects as the builder laid them out.
    const WorldBuilder::World& World() const { return _world; }
    const OverlayBuilder::Overlay& Overlay() const { return _overlay; }
    // The data panel, its bar, the pages and the windows; empty without a renderer.
    const InterfaceBuilder::Interface& Interface() const { return _interface; }
    const SkyBuilder::Sky& Sky() const { return _sky; }
    Services::LocalSocialSdk& SocialSdk() { return _socialSdk; }
    SceneArt& Art() { return *_art; }
    Art::SpriteLibrary& Sprites() { return *_sprites; }
    const ArtSchedule& Painting() const { return _artSchedule; }
    // The sources and mixers the sound component plays through.
    const SoundRig& Sound() const { return _sound; }

private:
    // Builds the scene with every component's services, wakes it and runs start stage B.
    void BuildScene();
    // The interface's taps and drawing, and its "<sprite=N>" icons.
    void SetUpInterface();
    // The data panel, the bar, the pages and the windows over the world (they need the skin).
    void BuildInterface();

    GameOptions _options;
    GamePlatform _platform;
    Core::Log _log;
    Core::TimeUtility _timeUtility;
    Engine::EngineContext _engine;
    EngineFrameTime _frameTime;
    Engine::Input _input;
    EngineDelayedCalls _delayedCalls;
    Engine::KeyValueStore _preferences;
    Services::JsonLinesAnalyticsSink _analyticsSink;
    Settings::FolderAssetSource _assets;
    SoundRig _sound;
    Engine::PointerDispatcher _pointer;
    EngineTimeScale _timeScale;
    Services::LocalSocialSdk _socialSdk;
    ArtSchedule _artSchedule;  // first in the draw stage, before the renderers
    std::unique_ptr<Engine::UI::EventSystem> _events;
    std::unique_ptr<Engine::TextCache> _textCache;
    std::unique_ptr<Engine::WorldRenderer> _worldRenderer;
    std::unique_ptr<Engine::UI::UiSkin> _skin;
    std::unique_ptr<Engine::UI::UiRenderer> _uiRenderer;
    std::vector<Engine::Sprite> _iconSprites;  // "Soft", then "Hard"
    Engine::UI::SpriteSheet _icons;
    std::unique_ptr<Art::SpriteLibrary> _sprites;  // pictures, painted on first use
    std::unique_ptr<SceneArt> _art;
    std::unique_ptr<Core::MainInstaller> _installer;
    WorldBuilder::World _world;
    OverlayBuilder::Overlay _overlay;
    InterfaceBuilder::Interface _interface;
    SkyBuilder::Sky _sky;
    bool _quitRequested = false;
};

}  // namespace Scene
