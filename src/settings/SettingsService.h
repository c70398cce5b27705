// All game balance, loaded once at construction from the eight configuration assets and
// read-only afterwards: the resource catalogue, tutorial texts, planets, ability tree,
// recipes, task branches, global numbers and boosts.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "settings/AbilitiesTree.h"
#include "settings/BoostsSettings.h"
#include "settings/IAssetSource.h"
#include "settings/MainGameSettings.h"
#include "settings/MainTasksSettings.h"
#include "settings/Planets.h"
#include "settings/RecipeList.h"
#include "settings/Resource.h"
#include "settings/TutorialSettings.h"

namespace Settings {

class SettingsService {
public:
    // Loads every asset from `assets`, in the fixed order of AssetNames(); throws ConfigError
    // (asset, field, problem) on the first broken file.
    explicit SettingsService(const IAssetSource& assets);
    // The same from the folder `configDir` ("assets/config", or `--assets DIR`).
    explicit SettingsService(const std::filesystem::path& configDir);

    // Records point into each other; one service per game.
    SettingsService(const SettingsService&) = delete;
    SettingsService& operator=(const SettingsService&) = delete;

    // "ResourcesList", "TutorialConfig", "PlanetsConfig", "AbilitiesTree", "RecipeList",
    // "TasksConfig", "MainGameConfig", "BoostsSettings": the load order.
    static const std::vector<std::string>& AssetNames();

    // The catalogue: resource id -> Resource, in list order.
    const Core::OrderedMap<std::string, Resource>& GameResources() const { return _gameResources; }
    const Resource& GetResource(const std::string& id) const;   // throws std::out_of_range
    const Resource* FindResource(const std::string& id) const;  // nullptr when absent

    const TutorialSettings& TutorialConfig() const { return _tutorialConfig; }
    const Settings::Planets& Planets() const { return _planets; }
    const Settings::AbilitiesTree& AbilitiesTree() const { return _abilitiesTree; }
    const RecipeList& Recipes() const { return _recipes; }
    const MainTasksSettings& TasksConfig() const { return _tasksConfig; }
    const MainGameSettings& MainGameConfig() const { return _mainGameConfig; }
    const Settings::BoostsSettings& BoostsSettings() const { return _boostsSettings; }

    // A line for each entry that a later one with the same id replaced (recipes, tasks,
    // branches, tutorial steps), "<asset>: <field>: <what happened>"; the game logs them.
    const std::vector<std::string>& Warnings() const { return _warnings; }

private:
    void Load(const IAssetSource& assets);

    Core::OrderedMap<std::string, Resource> _gameResources;
    TutorialSettings _tutorialConfig;
    Settings::Planets _planets;
    Settings::AbilitiesTree _abilitiesTree;
    RecipeList _recipes;
    MainTasksSettings _tasksConfig;
    MainGameSettings _mainGameConfig;
    Settings::BoostsSettings _boostsSettings;
    std::vector<std::string> _warnings;
};

}  // namespace Settings
