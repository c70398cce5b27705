// Loading the configuration, in the order in which the assets depend on each other.
#include "settings/SettingsService.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "settings/ConfigError.h"
#include "settings/ConfigNode.h"
#include "settings/ConfigTextScan.h"
#include "settings/FolderAssetSource.h"
#include "settings/SettingsReader.h"

namespace Settings {

namespace {

// The parsed file of one asset; the root node reads from it.
struct ParsedAsset {
    std::string name;
    nlohmann::json json;
    ConfigNode Root() const { return ConfigNode(name, json); }
};

ParsedAsset ParseAsset(const IAssetSource& assets, const std::string& name) {
    const std::optional<std::string> text = assets.ReadText(name);
    if (!text) {
        throw ConfigError(name, "", "missing file " + assets.Describe(name));
    }
    // The library keeps the last of two equal keys silently; an author's copy-and-paste slip
    // would then go unnoticed, so a repeated key is refused. A number beyond double range is
    // named with its field here, as the parser names only its column.
    const ConfigTextScan scan(*text);
    if (const auto& overflow = scan.NumberOverflow()) {
        throw ConfigError(name, overflow->path,
                          fmt::format("{} is beyond the double-precision range", overflow->text));
    }
    try {
        ParsedAsset parsed{name, nlohmann::json::parse(*text)};
        if (const auto& repeated = scan.RepeatedKey()) {
            throw ConfigError(name, "",
                              fmt::format("the key \"{}\" appears twice in one object in {}",
                                          repeated->text, assets.Describe(name)));
        }
        return parsed;
    } catch (const nlohmann::json::parse_error& error) {
        // Drop the library's "[json.exception.parse_error.101] " prefix.
        std::string_view message = error.what();
        if (const auto end = message.find("] "); end != std::string_view::npos) {
            message.remove_prefix(end + 2);
        }
        throw ConfigError(name, "",
                          fmt::format("invalid JSON in {}: {}", assets.Describe(name), message));
    }
}

}  // namespace

SettingsService::SettingsService(const IAssetSource& assets) {
    Load(assets);
}

SettingsService::SettingsService(const std::filesystem::path& configDir) {
    Load(FolderAssetSource(configDir));
}

const std::vector<std::string>& SettingsService::AssetNames() {
    static const std::vector<std::string> names = {
        "ResourcesList", "TutorialConfig", "PlanetsConfig",  "AbilitiesTree",
        "RecipeList",    "TasksConfig",    "MainGameConfig", "BoostsSettings"};
    return names;
}

const Resource& SettingsService::GetResource(const std::string& id) const {
    if (const Resource* resource = FindResource(id)) {
        return *resource;
    }
    throw std::out_of_range(fmt::format("no resource \"{}\" in the catalogue", id));
}

const Resource* SettingsService::FindResource(const std::string& id) const {
    return _gameResources.TryGet(id);
}

void SettingsService::Load(const IAssetSource& assets) {
    // 1. The catalogue first: every later asset names resources.
    {
        const ParsedAsset asset = ParseAsset(assets, "ResourcesList");
        ResourcesList list = SettingsReader::ReadResourcesList(asset.Root());
        for (Resource& resource : list.Resources) {
            const std::string id = resource.Id;
            _gameResources.TryAdd(id, std::move(resource));
        }
    }
    // 2. Tutorial texts.
    {
        const ParsedAsset asset = ParseAsset(assets, "TutorialConfig");
        _tutorialConfig =
            TutorialSettings(SettingsReader::ReadTutorialSteps(asset.Root(), _warnings));
        _tutorialConfig.Init();
    }
    // 3. Planets, whose ship order needs the catalogue weights.
    const ParsedAsset planetsAsset = ParseAsset(assets, "PlanetsConfig");
    _planets = Settings::Planets(SettingsReader::ReadPlanets(planetsAsset.Root(), _gameResources));
    _planets.Init(_gameResources);
    // 4. The ability tree, then the abilities that add planets.
    {
        const ParsedAsset asset = ParseAsset(assets, "AbilitiesTree");
        _abilitiesTree =
            Settings::AbilitiesTree(SettingsReader::ReadAbilities(asset.Root(), _gameResources));
        _abilitiesTree.Init();
    }
    SettingsReader::CheckPlanetAbilities(planetsAsset.Root(), _planets.PlanetsList(),
                                         _abilitiesTree);
    // 5. Recipes of both bench kinds.
    {
        const ParsedAsset asset = ParseAsset(assets, "RecipeList");
        auto [first, second] = SettingsReader::ReadRecipes(asset.Root(), _gameResources, _warnings);
        _recipes = RecipeList(std::move(first), std::move(second));
        _recipes.Init();
    }
    // 6. Task branches, whose texts name abilities.
    {
        const ParsedAsset asset = ParseAsset(assets, "TasksConfig");
        _tasksConfig = MainTasksSettings(SettingsReader::ReadTaskBranches(
            asset.Root(), _gameResources, _abilitiesTree, _warnings));
        _tasksConfig.Init();
    }
    // 7. Global numbers.
    {
        const ParsedAsset asset = ParseAsset(assets, "MainGameConfig");
        _mainGameConfig = SettingsReader::ReadMainGame(asset.Root(), _gameResources);
    }
    // 8. The boosts' shop entries.
    {
        const ParsedAsset asset = ParseAsset(assets, "BoostsSettings");
        _boostsSettings = SettingsReader::ReadBoosts(asset.Root());
    }
}

}  // namespace Settings
