// Every broken configuration file stops the load with one message naming the asset, the
// field (with its index in a list) and what is wrong. Each case breaks one thing in an
// otherwise loadable fixture set.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "settings/ConfigError.h"
#include "settings/FolderAssetSource.h"
#include "settings/MemoryAssetSource.h"
#include "settings/SettingsService.h"

namespace Settings {
namespace {

using nlohmann::json;

// A small set kept for these tests, separate from the game's own assets/config. The indices and
// values in the cases below refer to this set, so reordering or removing its entries changes what
// the cases touch and which messages they expect.
const std::string FIXTURE_DIR = std::string(OH_TEST_DATA_DIR) + "/config";

// One row of the table: a label for the trace, an edit applied to a fresh copy of the fixture, and
// the error that loading must then give.
struct BrokenCase {
    const char* what;
    std::function<void(MemoryAssetSource&)> breakIt;
    std::string message;  // the whole message, or its start when `prefixOnly`
    // Set where the message ends in words of the JSON or formatting library, which this project
    // does not control. Rows that leave it out are compared in full.
    bool prefixOnly = false;
};

// Rewrites one asset of the set through its parsed JSON.
std::function<void(MemoryAssetSource&)> Patch(std::string asset, std::function<void(json&)> edit) {
    // The returned function runs later, from the loop over the cases, so it owns its asset name
    // and edit instead of referring to the arguments of this call.
    return [asset = std::move(asset), edit = std::move(edit)](MemoryAssetSource& assets) {
        json document = json::parse(*assets.ReadText(asset));
        edit(document);
        // The asset is written back as newly serialised JSON, without the file's layout. A key
        // written twice or a number too large for a double would not survive this round trip,
        // which is why such cases use the two helpers below.
        assets.Set(asset, document.dump());
    };
}

// Swaps in a complete text without parsing it, so the text may be cut short, hold a key twice or
// have the wrong kind of value at the top.
std::function<void(MemoryAssetSource&)> Replace(std::string asset, std::string text) {
    return [asset = std::move(asset), text = std::move(text)](MemoryAssetSource& assets) {
        assets.Set(asset, text);
    };
}

// Rewrites the first `from` in one asset's text: for what a parsed value cannot hold.
std::function<void(MemoryAssetSource&)> Rewrite(std::string asset, std::string from,
                                                std::string to) {
    return [asset = std::move(asset), from = std::move(from),
            to = std::move(to)](MemoryAssetSource& assets) {
        std::string text = *assets.ReadText(asset);
        const std::size_t at = text.find(from);
        // Guards against a fixture edit that removes the text being looked for. The assertion
        // leaves only this function, not the test; the loop then loads the unchanged set and
        // reports a second failure for the same case. It also requires the function to return
        // void.
        ASSERT_NE(at, std::string::npos) << from;
        // Replaces one occurrence only, so `from` must be specific enough that its first match is
        // the intended field. For example, "Distance" is given together with its value 15.5 to hit
        // the second planet and no other.
        assets.Set(asset, text.replace(at, from.size(), to));
    };
}

// Returns a reference into the document, so assigning to a field of the result edits the document
// itself. The numbers are positions in the lists, not ids. On a non-const array the library's
// operator[] extends the list with nulls when the index is past the end, so a wrong index makes a
// new entry instead of failing.
json& Task(json& tasks, int branch, int task) {
    return tasks["TaskBranchSettingsList"][branch]["Tasks"][task];
}

// Loading stops at the first problem found, so each row breaks a single thing; a second fault in
// the same row could hide the one it is meant to show. The expected texts are exact, which means
// that rewording a message in the loader calls for the same change here.
TEST(SettingsErrors, EachBrokenFileIsNamedWithItsFieldAndProblem) {
    // Many rows sit at or beyond a numeric limit. 3000000000 exceeds 2147483647, the largest
    // 32-bit value. 1e999 exceeds what a double can hold and is refused as such, while 3e38 is a
    // valid double and reaches the distance check, which allows 1 to 10000. The offline cap stops
    // at 35791394 minutes because that is 2147483640 seconds, and one minute more would pass the
    // 32-bit limit. Paths in the messages count list entries from 0, so PlanetsList[1] is the
    // second planet.
    const BrokenCase cases[] = {
        // The file itself.
        {"missing file", [](MemoryAssetSource& a) { a.Remove("RecipeList"); },
         "RecipeList: missing file memory:RecipeList"},
        {"invalid JSON", Replace("TasksConfig", R"({"TaskBranchSettingsList": [)"),
         "TasksConfig: invalid JSON in memory:TasksConfig: parse error at line 1, column 29", true},
        {"a key written twice",
         Replace("MainGameConfig",
                 R"({"MaxInactiveMinutes": 60, "AsteroidsCooldown": 1, "CometsCooldown": 1,
                     "AsteroidsRewards": ["Wood"], "MinAsteroidsRewardsCount": 1,
                     "MaxAsteroidsRewardsCount": 2, "CometsCooldown": 5})"),
         "MainGameConfig: the key \"CometsCooldown\" appears twice in one object in "
         "memory:MainGameConfig"},
        {"not an object", Replace("ResourcesList", "[]"),
         "ResourcesList: expected an object, found array"},
        {"a number beyond double range",
         Rewrite("PlanetsConfig", "\"Distance\": 15.5", "\"Distance\": 1e999"),
         "PlanetsConfig: PlanetsList[1].Distance: 1e999 is beyond the double-precision range"},
        {"a negative number beyond double range",
         Rewrite("MainGameConfig", "\"AsteroidsCooldown\": 90", "\"AsteroidsCooldown\": -1e999"),
         "MainGameConfig: AsteroidsCooldown: -1e999 is beyond the double-precision range"},
        {"a whole-number field beyond double range",
         Rewrite("PlanetsConfig", "{\"Id\": \"Coal\", \"Weight\": 3}",
                 "{\"Id\": \"Coal\", \"Weight\": 1e400}"),
         "PlanetsConfig: PlanetsList[0].Resources[1].Weight: 1e400 is beyond the "
         "double-precision range"},
        // The schema.
        {"missing required field",
         Patch("PlanetsConfig", [](json& j) { j["PlanetsList"][1].erase("Distance"); }),
         "PlanetsConfig: PlanetsList[1].Distance: missing required field"},
        {"text for a number",
         Patch("ResourcesList", [](json& j) { j["Resources"][3]["Weight"] = "heavy"; }),
         "ResourcesList: Resources[3].Weight: expected a whole number, found string"},
        {"fraction for a whole number",
         Patch("RecipeList", [](json& j) { j["FirstBenchRecipes"][1]["Time"] = 5.5; }),
         "RecipeList: FirstBenchRecipes[1].Time: expected a whole number, found number"},
        {"beyond 32 bits",
         Patch("PlanetsConfig", [](json& j) { j["PlanetsList"][2]["UnlockPrice"] = 3000000000u; }),
         "PlanetsConfig: PlanetsList[2].UnlockPrice: 3000000000 is beyond the 32-bit range"},
        {"number for a list",
         Patch("AbilitiesTree", [](json& j) { j["Abilities"][0]["Price"] = 3; }),
         "AbilitiesTree: Abilities[0].Price: expected a list, found number"},
        {"misspelt field",
         Patch("RecipeList", [](json& j) { j["FirstBenchRecipes"][1]["Tme"] = 3; }),
         "RecipeList: FirstBenchRecipes[1].Tme: unknown field"},
        {"unknown resource type",
         Patch("ResourcesList", [](json& j) { j["Resources"][2]["ResourceType"] = "Gas"; }),
         "ResourcesList: Resources[2].ResourceType: unknown ResourceType \"Gas\" (expected one "
         "of None, Ore, Alloy, Item)"},
        {"unknown task type",
         Patch("TasksConfig", [](json& j) { Task(j, 1, 2)["TaskType"] = "Mine"; }),
         "TasksConfig: TaskBranchSettingsList[1].Tasks[2].TaskType: unknown TaskType \"Mine\" "
         "(expected one of Unlock, Destroy, ResearchAbility, CollectResource, Upgrade)"},
        {"enumeration as a number",
         Patch("BoostsSettings", [](json& j) { j["Boosts"][1]["BoostType"] = 1; }),
         "BoostsSettings: Boosts[1].BoostType: expected a BoostType name, found number"},
        // The catalogue.
        {"duplicate resource id",
         Patch("ResourcesList", [](json& j) { j["Resources"][5]["Id"] = "Wood"; }),
         "ResourcesList: Resources[5].Id: duplicate resource id \"Wood\" (first at "
         "Resources[2])"},
        {"currency with a type",
         Patch("ResourcesList", [](json& j) { j["Resources"][0]["ResourceType"] = "Ore"; }),
         "ResourcesList: Resources[0].ResourceType: the currency \"Soft\" must have type None"},
        {"an id the game uses is missing",
         Patch("ResourcesList", [](json& j) { j["Resources"].erase(18); }),
         "ResourcesList: Resources: no entry for \"Mutant\", an id the game itself uses"},
        // Planets.
        {"planet resource missing from the catalogue",
         Patch("PlanetsConfig",
               [](json& j) { j["PlanetsList"][1]["Resources"][2]["Id"] = "Gold"; }),
         "PlanetsConfig: PlanetsList[1].Resources[2].Id: unknown resource id \"Gold\" (not in "
         "ResourcesList)"},
        {"planet without resources",
         Patch("PlanetsConfig", [](json& j) { j["PlanetsList"][0]["Resources"] = json::array(); }),
         "PlanetsConfig: PlanetsList[0].Resources: a planet mines one to 3 resources, found 0"},
        {"planet share of zero",
         Patch("PlanetsConfig", [](json& j) { j["PlanetsList"][0]["Resources"][1]["Weight"] = 0; }),
         "PlanetsConfig: PlanetsList[0].Resources[1].Weight: must be at least 1, found 0"},
        {"planet at distance zero",
         Patch("PlanetsConfig", [](json& j) { j["PlanetsList"][2]["Distance"] = 0; }),
         "PlanetsConfig: PlanetsList[2].Distance: must be from 1 to 10000, found 0"},
        {"planet too far to place",
         Patch("PlanetsConfig", [](json& j) { j["PlanetsList"][2]["Distance"] = 3e38; }),
         "PlanetsConfig: PlanetsList[2].Distance: must be from 1 to 10000, found 3e+38"},
        {"planet at a distance too small to divide by",
         Patch("PlanetsConfig", [](json& j) { j["PlanetsList"][0]["Distance"] = 1e-45; }),
         "PlanetsConfig: PlanetsList[0].Distance: must be from 1 to 10000, found 1e-45"},
        {"duplicate planet id",
         Patch("PlanetsConfig", [](json& j) { j["PlanetsList"][2]["Id"] = 0; }),
         "PlanetsConfig: PlanetsList[2].Id: duplicate planet id 0 (first at PlanetsList[0])"},
        {"planet id that would size the art table",
         Patch("PlanetsConfig", [](json& j) { j["PlanetsList"][1]["Id"] = 10000000; }),
         "PlanetsConfig: PlanetsList[1].Id: must be at most 9999 (planet ids name the planet's "
         "pictures and place in the world), found 10000000"},
        {"planet id at the top of the 32-bit range",
         Patch("PlanetsConfig", [](json& j) { j["PlanetsList"][1]["Id"] = 2147483647; }),
         "PlanetsConfig: PlanetsList[1].Id: must be at most 9999 (planet ids name the planet's "
         "pictures and place in the world), found 2147483647"},
        {"negative planet id",
         Patch("PlanetsConfig", [](json& j) { j["PlanetsList"][1]["Id"] = -3; }),
         "PlanetsConfig: PlanetsList[1].Id: must be at least 0, found -3"},
        {"planet opened by a missing ability",
         Patch("PlanetsConfig", [](json& j) { j["PlanetsList"][2]["AbilityId"] = 42; }),
         "PlanetsConfig: PlanetsList[2].AbilityId: names ability 42, which is not in the tree "
         "(-1 for none)"},
        // Abilities.
        {"duplicate ability id",
         Patch("AbilitiesTree", [](json& j) { j["Abilities"][2]["Id"] = 1; }),
         "AbilitiesTree: Abilities[2].Id: duplicate ability id 1 (first at Abilities[0])"},
        {"link to a missing ability",
         Patch("AbilitiesTree", [](json& j) { j["Abilities"][0]["ToAbilities"][1] = 42; }),
         "AbilitiesTree: Abilities[0].ToAbilities[1]: links to ability 42, which is not in the "
         "tree"},
        {"an ability that links to itself",
         Patch("AbilitiesTree", [](json& j) { j["Abilities"][1]["ToAbilities"][0] = 6; }),
         "AbilitiesTree: Abilities[1].ToAbilities[0]: ability 6 links to itself"},
        {"price in a missing resource",
         Patch("AbilitiesTree", [](json& j) { j["Abilities"][1]["Price"][1]["Id"] = "coal"; }),
         "AbilitiesTree: Abilities[1].Price[1].Id: unknown resource id \"coal\" (not in "
         "ResourcesList)"},
        // Recipes.
        {"four inputs",
         Patch("RecipeList",
               [](json& j) {
                   // The braces build one object with the keys Id and Value. The recipe has three
                   // inputs in the fixture, so this makes the fourth that the message counts.
                   j["FirstBenchRecipes"][1]["Demands"].push_back({{"Id", "Coal"}, {"Value", 1}});
               }),
         "RecipeList: FirstBenchRecipes[1].Demands: a recipe takes at most 3 inputs, found 4"},
        {"no duration",
         Patch("RecipeList", [](json& j) { j["SecondBenchRecipes"][0]["Time"] = 0; }),
         "RecipeList: SecondBenchRecipes[0].Time: must be at least 1, found 0"},
        {"an input of nothing",
         Patch("RecipeList",
               [](json& j) { j["SecondBenchRecipes"][1]["Demands"][0]["Value"] = 0; }),
         "RecipeList: SecondBenchRecipes[1].Demands[0].Value: must be at least 1, found 0"},
        // Tasks.
        {"placeholder beyond the task type",
         Patch("TasksConfig",
               [](json& j) { Task(j, 0, 0)["Description"] = "Own {0} planets of {1}"; }),
         "TasksConfig: TaskBranchSettingsList[0].Tasks[0].Description: the text \"Own {0} "
         "planets of {1}\" does not fit a Unlock task ({0} the count): argument not found"},
        {"number format for an ability name",
         Patch("TasksConfig", [](json& j) { Task(j, 1, 0)["Description"] = "Research {0:d}"; }),
         "TasksConfig: TaskBranchSettingsList[1].Tasks[0].Description: the text \"Research "
         "{0:d}\" does not fit a ResearchAbility task ({0} the ability's name): ",
         true},
        {"research of a missing ability",
         Patch("TasksConfig", [](json& j) { Task(j, 1, 0)["Count"] = 4; }),
         "TasksConfig: TaskBranchSettingsList[1].Tasks[0].Count: names ability 4, which is not "
         "in the tree"},
        {"collecting a missing resource",
         Patch("TasksConfig", [](json& j) { Task(j, 0, 1)["Value"] = "Gold"; }),
         "TasksConfig: TaskBranchSettingsList[0].Tasks[1].Value: unknown resource id \"Gold\" "
         "(not in ResourcesList)"},
        {"no first branch",
         Patch("TasksConfig", [](json& j) { j["TaskBranchSettingsList"][0]["Id"] = 2; }),
         "TasksConfig: TaskBranchSettingsList: no branch 0, the branch a new game starts with"},
        // Tutorial.
        {"a shown step without a record",
         Patch("TutorialConfig", [](json& j) { j["_tutorialSteps"].erase(4); }),
         "TutorialConfig: _tutorialSteps: no record for step 4 (steps 0 to 5 are shown)"},
        {"second text announced but missing",
         Patch("TutorialConfig", [](json& j) { j["_tutorialSteps"][3].erase("SecondText"); }),
         "TutorialConfig: _tutorialSteps[3].SecondText: missing required field"},
        {"rewarded step without a reward text",
         Patch("TutorialConfig", [](json& j) { j["_tutorialSteps"][5].erase("RewardText"); }),
         "TutorialConfig: _tutorialSteps[5].RewardText: step 5 pays a reward and needs a reward "
         "text"},
        // Global numbers and boosts.
        {"reward range upside down",
         Patch("MainGameConfig", [](json& j) { j["MaxAsteroidsRewardsCount"] = 1; }),
         "MainGameConfig: MaxAsteroidsRewardsCount: must be at least 2, found 1"},
        {"nothing to reward",
         Patch("MainGameConfig", [](json& j) { j["AsteroidsRewards"] = json::array(); }),
         "MainGameConfig: AsteroidsRewards: needs at least one resource id to draw a reward "
         "from"},
        {"offline cap beyond a 32-bit count of seconds",
         Patch("MainGameConfig", [](json& j) { j["MaxInactiveMinutes"] = 40000000; }),
         "MainGameConfig: MaxInactiveMinutes: must be at most 35791394 (the cap in seconds is a "
         "32-bit count)"},
        {"a timed boost without a shop entry",
         Patch("BoostsSettings", [](json& j) { j["Boosts"].erase(2); }),
         "BoostsSettings: Boosts: no entry for the boost CraftBoost"},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Loaded anew from the folder for every row, so an edit made for one case cannot leak into
        // the next.
        MemoryAssetSource assets(FolderAssetSource(FIXTURE_DIR), SettingsService::AssetNames());
        c.breakIt(assets);
        try {
            // All reading and checking happens in the constructor, so building the object is the
            // whole test. The next line is reached only when nothing was thrown. An exception of
            // another type is not caught here and fails the test.
            const SettingsService settings(assets);
            ADD_FAILURE() << "the broken set loaded";
        } catch (const ConfigError& error) {
            const std::string message = error.what();
            if (c.prefixOnly) {
                // A message shorter than the expected start is compared as it is and fails, since
                // substr from 0 accepts a length past the end. The full message is printed, as the
                // comparison shows only its beginning.
                EXPECT_EQ(message.substr(0, c.message.size()), c.message) << message;
            } else {
                EXPECT_EQ(message, c.message);
            }
        }
    }
}

// Repeated ids in these four lists are tolerated, unlike those of resources, planets and
// abilities, which stop the load in the table above. Here the set must load and leave a warning
// that names both places.
TEST(SettingsErrors, ALaterEntryWithARepeatedIdReplacesTheEarlierWithAWarning) {
    struct Case {
        const char* what;
        std::function<void(MemoryAssetSource&)> repeatIt;
        std::string warning;
    };
    // Each row makes an entry's id equal to one listed before it. The branch row turns the second
    // branch into another 0, so a branch 0 still exists and the load does not stop for want of the
    // first branch.
    const Case cases[] = {
        {"recipe", Patch("RecipeList", [](json& j) { j["SecondBenchRecipes"][1]["Id"] = 0; }),
         "RecipeList: SecondBenchRecipes[1].Id: recipe id 0 is listed again (first at "
         "SecondBenchRecipes[0]); the later entry replaces the earlier one"},
        {"task", Patch("TasksConfig", [](json& j) { Task(j, 1, 2)["Id"] = 1; }),
         "TasksConfig: TaskBranchSettingsList[1].Tasks[2].Id: task id 1 is listed again (first "
         "at TaskBranchSettingsList[1].Tasks[1]); the later entry replaces the earlier one"},
        {"branch", Patch("TasksConfig", [](json& j) { j["TaskBranchSettingsList"][1]["Id"] = 0; }),
         "TasksConfig: TaskBranchSettingsList[1].Id: branch id 0 is listed again (first at "
         "TaskBranchSettingsList[0]); the later entry replaces the earlier one"},
        {"tutorial step",
         Patch("TutorialConfig",
               [](json& j) {
                   // Copied to a local value first, because push_back may move the array's storage
                   // while an element of that same array is being added. Six records come before
                   // it, so the copy lands at index 6, the place named in the warning.
                   json copy = j["_tutorialSteps"][2];
                   j["_tutorialSteps"].push_back(copy);
               }),
         "TutorialConfig: _tutorialSteps[6].Id: step id 2 is listed again (first at "
         "_tutorialSteps[2]); the later entry replaces the earlier one"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryAssetSource assets(FolderAssetSource(FIXTURE_DIR), SettingsService::AssetNames());
        c.repeatIt(assets);
        // Not wrapped in a try block: a repeated id that stopped the load would throw out of the
        // test and fail it.
        const SettingsService settings(assets);
        // Compares the whole list, so a missing warning, a different one or an additional one all
        // fail.
        EXPECT_EQ(settings.Warnings(), std::vector<std::string>{c.warning});
    }
}

TEST(SettingsErrors, TheFixtureItselfLoads) {
    // Every case above breaks this set; it must load as it is for them to mean anything.
    MemoryAssetSource assets(FolderAssetSource(FIXTURE_DIR), SettingsService::AssetNames());
    const SettingsService settings(assets);
    // The set must also be free of warnings, or the test above could not expect exactly one after
    // its edit.
    EXPECT_TRUE(settings.Warnings().empty());
}

// Builds the service from a folder path instead of a set in memory, so the message carries a real
// file path with its .json ending rather than the "memory:" form. It names ResourcesList, the
// first asset whose absence is noticed; changing the order of loading would change this text.
TEST(SettingsErrors, AMissingFolderNamesThePathLookedAt) {
    try {
        const SettingsService settings(std::filesystem::path("/nonexistent/config"));
        ADD_FAILURE() << "loaded from nowhere";
    } catch (const ConfigError& error) {
        // what() returns a char pointer, so the string form of the check is needed to compare the
        // characters rather than the addresses.
        EXPECT_STREQ(error.what(),
                     "ResourcesList: missing file /nonexistent/config/ResourcesList.json");
    }
}

}  // namespace
}  // namespace Settings
