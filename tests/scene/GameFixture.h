// A headless game on the small fixture configuration (MaxInactiveMinutes 60), with its own
// data folder and the runner's manual clock, driven through the runner's C++ API.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "engine/TempFolder.h"
#include "runner/HeadlessRunner.h"

class GameFixture : public testing::Test {
protected:
    TempFolder folder;
    std::ostringstream output;
    std::unique_ptr<Runner::HeadlessRunner> runner;

    static Scene::GameOptions FixtureOptions(const std::filesystem::path& data) {
        Scene::GameOptions options;
        options.configDir = std::filesystem::path(OH_TEST_DATA_DIR) / "config";
        options.dataDir = data;
        options.soundsDir = OH_TEST_SOUNDS_DIR;
        options.fontsDir = OH_TEST_FONTS_DIR;
        options.debug = true;
        return options;
    }

    void SetUp() override { Launch(); }

    void Launch(Runner::HeadlessRunner::StorageFactory storage = {}) {
        runner.reset();
        runner = std::make_unique<Runner::HeadlessRunner>(FixtureOptions(folder.Path()), output,
                                                          std::move(storage));
    }

    Core::MainInstaller& Services() { return runner->Game().Services(); }
    Entities::GlobalSave& Save() { return *Services().Saves().GlobalSave(); }
    float Soft() { return Save().PlayerPocket.GetResourceValue("Soft"); }
};
