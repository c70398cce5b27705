// A headless game on the small fixture configuration (MaxInactiveMinutes 60), with its own
// data folder and the runner's manual clock, driven through the runner's C++ API.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/TempFolder.h"
#include "engine/ui/Text.h"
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

    // The scene's object at `path` (null when there is none), whether it is shown, a label's
    // text, and a real click on an interface element that must reach it.
    Engine::GameObject* Find(const std::string& path) {
        return runner->Game().Engine().GetScene().Find(path);
    }
    bool Shown(const std::string& path) {
        Engine::GameObject* object = Find(path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    std::string TextOf(const std::string& path) {
        return Find(path)->GetComponent<Engine::UI::Text>()->GetText();
    }
    void Click(const std::string& path) {
        const auto result = runner->Click(path);
        ASSERT_TRUE(result.ok) << path << ": " << result.message << " reached " << result.reached;
    }
    Entities::GlobalSave& Save() { return *Services().Saves().GlobalSave(); }
    float Soft() { return Save().PlayerPocket.GetResourceValue("Soft"); }
};
