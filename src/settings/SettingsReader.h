// Reads each configuration asset from its parsed file into records and checks what the game
// relies on: every referenced resource and ability exists, planets can mine, recipes can
// run, task texts fit their task type, the tutorial window has every text it shows. Each
// complaint is a ConfigError naming the field.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/OrderedMap.h"
#include "settings/AbilitiesTree.h"
#include "settings/Ability.h"
#include "settings/BoostsSettings.h"
#include "settings/ConfigNode.h"
#include "settings/MainGameSettings.h"
#include "settings/PlanetSettings.h"
#include "settings/RecipeSettings.h"
#include "settings/Resource.h"
#include "settings/ResourcesList.h"
#include "settings/SingleTutorialSettings.h"
#include "settings/TaskBranchSettings.h"

namespace Settings {

class SettingsReader {
public:
    using Catalogue = Core::OrderedMap<std::string, Resource>;

    // "ResourcesList": unique ids; "Soft" and "Hard" of type None; every id the code names.
    static ResourcesList ReadResourcesList(const ConfigNode& root);
    // Readers that keep a later entry with a repeated id (it replaces the earlier one) add a
    // line to `warnings` for each, "<asset>: <field>: <what was replaced>".

    // "TutorialConfig": steps 0 to 5 with their texts (a second text where announced, a
    // reward text on the steps that pay one).
    static std::vector<SingleTutorialSettings> ReadTutorialSteps(
        const ConfigNode& root, std::vector<std::string>& warnings);
    // "PlanetsConfig": unique ids from 0 to the largest the game holds; one to three
    // catalogued resources with positive weights; a distance the world can place.
    static std::vector<PlanetSettings> ReadPlanets(const ConfigNode& root,
                                                   const Catalogue& resources);
    // Once the tree is read: every planet's AbilityId is -1 or an ability of the tree.
    static void CheckPlanetAbilities(const ConfigNode& planetsRoot,
                                     const std::vector<PlanetSettings>& planets,
                                     const AbilitiesTree& abilities);
    // "AbilitiesTree": unique ids, catalogued prices, links to other abilities of the tree.
    static std::vector<Ability> ReadAbilities(const ConfigNode& root, const Catalogue& resources);
    // "RecipeList": the workshop and the recycling recipes, catalogued resources, at most
    // three demands, a duration of at least one second.
    static std::pair<std::vector<RecipeSettings>, std::vector<RecipeSettings>> ReadRecipes(
        const ConfigNode& root, const Catalogue& resources, std::vector<std::string>& warnings);
    // "TasksConfig": branch 0 present; every description fits its task type.
    static std::vector<TaskBranchSettings> ReadTaskBranches(const ConfigNode& root,
                                                            const Catalogue& resources,
                                                            const AbilitiesTree& abilities,
                                                            std::vector<std::string>& warnings);
    // "MainGameConfig": a usable offline cap, cooldowns and reward range.
    static MainGameSettings ReadMainGame(const ConfigNode& root, const Catalogue& resources);
    // "BoostsSettings": an entry for each timed boost.
    static BoostsSettings ReadBoosts(const ConfigNode& root);

private:
    static std::vector<Data::ResourceDemand> ReadDemands(const ConfigNode& list,
                                                         const Catalogue& resources);
    static std::string ReadResourceId(const ConfigNode& node, const Catalogue& resources);
    static TaskSettings ReadTask(const ConfigNode& node, const Catalogue& resources,
                                 const AbilitiesTree& abilities);
    static void CheckDescription(const ConfigNode& node, const TaskSettings& task,
                                 const AbilitiesTree& abilities);
};

}  // namespace Settings
