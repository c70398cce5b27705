// A headless game on the small fixture configuration (MaxInactiveMinutes 60), with its own
// data folder and the runner's manual clock, driven through the runner's C++ API.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <sstream>
#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/TempFolder.h"
#include "engine/ui/Text.h"
#include "runner/HeadlessRunner.h"

class GameFixture : public testing::Test {
protected:
    using ScreenSize = Runner::HeadlessRunner::ScreenSize;
    // The runner's own frame, a portrait phone.
    static constexpr ScreenSize FRAME{Runner::HeadlessRunner::SCREEN_WIDTH,
                                      Runner::HeadlessRunner::SCREEN_HEIGHT};

    TempFolder folder;
    std::ostringstream output;
    std::unique_ptr<Runner::HeadlessRunner> runner;

    static Scene::GameOptions FixtureOptions(const std::filesystem::path& data);

    void SetUp() override { Launch(); }

    // Relaunches on the fixture configuration, the data in this test's folder.
    void Launch(Runner::HeadlessRunner::StorageFactory storage = {});
    // Relaunches on `options`, the game running before closed first.
    void LaunchWith(const Scene::GameOptions& options,
                    Runner::HeadlessRunner::StorageFactory storage = {});
    // Relaunches on the shipped configuration as a player sees it (no developer tools).
    void LaunchShipped();

    // A copy of the fixture configuration in this test's folder, copied afresh at each call,
    // for a test to change (EditAsset) and then launch on (LaunchOn).
    std::filesystem::path FixtureConfigCopy();
    // The JSON asset `file` read, handed to `change` and written back.
    static void EditAsset(const std::filesystem::path& file,
                          const std::function<void(nlohmann::json&)>& change);
    // Relaunches on the configuration folder `config`, the data in this test's folder's
    // "data"; `debug` shows the developers' tools.
    void LaunchOn(const std::filesystem::path& config, bool debug = true);

    // Draws the screen as a phone of `size` shows it into this test's folder as `name` (a
    // failure when it cannot) and keeps it as Keep does.
    void Shoot(const std::string& name, const char* keepIn, ScreenSize size = FRAME);
    // Draws the screen at `size` as `name` into the folder the environment variable `keepIn`
    // names (docs/screenshots), when it is set.
    void Keep(const std::string& name, const char* keepIn, ScreenSize size = FRAME);

    Core::MainInstaller& Services() { return runner->Game().Services(); }

    // The scene's object at `path` (null when there is none), whether it is shown, a label's
    // text, and a real click on an interface element that must reach it.
    Engine::GameObject* Find(const std::string& path) {
        return runner->Game().Engine().GetScene().Find(path);
    }
    bool Shown(const std::string& path);
    std::string TextOf(const std::string& path);
    void Click(const std::string& path);
    Entities::GlobalSave& Save() { return *Services().Saves().GlobalSave(); }
    float Soft() { return Save().PlayerPocket.GetResourceValue("Soft"); }
};
