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
    // "TutorialConfig": steps 0 to 5 with their texts (a second text where announced, a
    // reward text on the steps that pay one).
    static std::vector<SingleTutorialSettings> ReadTutorialSteps(const ConfigNode& root);
    // "PlanetsConfig": one to three catalogued resources with positive weights, a positive
    // distance.
    static std::vector<PlanetSettings> ReadPlanets(const ConfigNode& root,
                                                   const Catalogue& resources);
    // "AbilitiesTree": unique ids, catalogued prices, links to abilities of the tree.
    static std::vector<Ability> ReadAbilities(const ConfigNode& root, const Catalogue& resources);
    // "RecipeList": the workshop and the recycling recipes, catalogued resources, at most
    // three demands, a duration of at least one second.
    static std::pair<std::vector<RecipeSettings>, std::vector<RecipeSettings>> ReadRecipes(
        const ConfigNode& root, const Catalogue& resources);
    // "TasksConfig": branch 0 present; every description fits its task type.
    static std::vector<TaskBranchSettings> ReadTaskBranches(const ConfigNode& root,
                                                            const Catalogue& resources,
                                                            const AbilitiesTree& abilities);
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
