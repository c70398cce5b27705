// GameFixture: launches, configuration copies and screenshots for the scenario tests.
#include "scene/GameFixture.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

// Launches a headless game for each test and gives the tests helpers to edit its configuration,
// take screenshots and use its interface by object path. The launch helpers differ in
// configuration folder, data folder and debug flag, and each ends in LaunchWith, which replaces
// the one runner. Objects, services and save references taken from the game before a relaunch must
// therefore be looked up again.
Scene::GameOptions GameFixture::FixtureOptions(const std::filesystem::path& data) {
    Scene::GameOptions options;
    options.configDir = std::filesystem::path(OH_TEST_DATA_DIR) / "config";
    options.dataDir = data;
    options.soundsDir = OH_TEST_SOUNDS_DIR;
    options.fontsDir = OH_TEST_FONTS_DIR;
    options.debug = true;
    return options;
}

void GameFixture::Launch(Runner::HeadlessRunner::StorageFactory storage) {
    LaunchWith(FixtureOptions(folder.Path()), std::move(storage));
}

void GameFixture::LaunchWith(const Scene::GameOptions& options,
                             Runner::HeadlessRunner::StorageFactory storage) {
    // Destroys the old game before the new one is built. The assignment alone would construct the
    // new runner while the old one was still alive.
    runner.reset();
    runner = std::make_unique<Runner::HeadlessRunner>(options, output, std::move(storage));
}

void GameFixture::LaunchShipped() {
    Scene::GameOptions options = FixtureOptions(folder.Path());
    options.configDir = std::filesystem::path(OH_SOURCE_DIR) / "assets" / "config";
    options.debug = false;
    LaunchWith(options);
}

std::filesystem::path GameFixture::FixtureConfigCopy() {
    const std::filesystem::path config = folder.Path() / "config";
    std::filesystem::create_directories(config);
    const std::filesystem::path fixture = std::filesystem::path(OH_TEST_DATA_DIR) / "config";
    // The walk does not enter subfolders, and copy_file fails on a directory, so the fixture
    // folder must stay flat. Overwriting undoes earlier edits, but extra files a test added
    // remain.
    for (const auto& entry : std::filesystem::directory_iterator(fixture)) {
        std::filesystem::copy_file(entry.path(), config / entry.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    return config;
}

void GameFixture::EditAsset(const std::filesystem::path& file,
                            const std::function<void(nlohmann::json&)>& change) {
    // The temporary input stream is closed at the end of this statement, before the file is
    // truncated for writing. Invalid JSON throws here and leaves the file untouched.
    nlohmann::json asset = nlohmann::json::parse(std::ifstream(file));
    change(asset);
    std::ofstream(file, std::ios::trunc) << asset.dump();
}

void GameFixture::LaunchOn(const std::filesystem::path& config, bool debug) {
    // A subfolder keeps the data apart from the "config" copy. Launch uses the folder itself, so
    // the two do not share a data folder.
    Scene::GameOptions options = FixtureOptions(folder.Path() / "data");
    options.configDir = config;
    options.debug = debug;
    LaunchWith(options);
}

void GameFixture::Shoot(const std::string& name, const char* keepIn, ScreenSize size) {
    ASSERT_TRUE(runner->Screenshot((folder.Path() / name).string(), size)) << name;
    Keep(name, keepIn, size);
}

void GameFixture::Keep(const std::string& name, const char* keepIn, ScreenSize size) {
    if (const char* keep = std::getenv(keepIn)) {
        const std::string kept = (std::filesystem::path(keep) / name).string();
        EXPECT_TRUE(runner->Screenshot(kept, size)) << kept;
    }
}

bool GameFixture::Shown(const std::string& path) {
    Engine::GameObject* object = Find(path);
    // A missing object counts as hidden, so a false result does not prove that the path exists.
    return object != nullptr && object->ActiveInHierarchy();
}

std::string GameFixture::TextOf(const std::string& path) {
    const Engine::GameObject* object = Find(path);
    // The ASSERT macros need a void function, so this records the failure and the next line
    // returns an empty text.
    EXPECT_NE(object, nullptr) << path;
    return object == nullptr ? "" : object->GetComponent<Engine::UI::Text>()->GetText();
}

void GameFixture::Click(const std::string& path) {
    const auto result = runner->Click(path);
    ASSERT_TRUE(result.ok) << path << ": " << result.message << " reached " << result.reached;
}
