// Loading the configuration from a small fixture set: every asset's records and indexes, the
// orderings built at load, the authored defaults and the load order.
#include "settings/SettingsService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/BenchType.h"
#include "settings/BoostType.h"
#include "settings/ConfigError.h"
#include "settings/FolderAssetSource.h"
#include "settings/MemoryAssetSource.h"
#include "settings/StaticNames.h"
#include "settings/TaskType.h"

namespace Settings {
namespace {

// Checks a whole SettingsService against fixture files whose values are repeated here as literals.
// SettingsFixture loads the files from disk for each test and only queries the result. The
// SettingsOrdering tests instead seed a MemoryAssetSource from the same folder, then replace or
// remove assets by name before they construct the service, because construction is when the assets
// are read and when a ConfigError comes out. The last two tests need no files: they check the
// static id table, its labels and the enum name conversions. A changed fixture value usually needs
// a matching change here.
const std::string FIXTURE_DIR = std::string(OH_TEST_DATA_DIR) + "/config";

// Cuts records down to their ids, so an ordering can be compared with a plain list and a failure
// prints readable names.
std::vector<std::string> Ids(const std::vector<PlanetResource>& resources) {
    std::vector<std::string> ids;
    for (const PlanetResource& resource : resources) {
        ids.push_back(resource.Id);
    }
    return ids;
}

// The sorted recipe views hold pointers, and each one is dereferenced here unchecked, so a view
// must not contain null.
std::vector<int32_t> Ids(const std::vector<const RecipeSettings*>& recipes) {
    std::vector<int32_t> ids;
    for (const RecipeSettings* recipe : recipes) {
        ids.push_back(recipe->Id);
    }
    return ids;
}

// GoogleTest builds a new fixture object for each test, so no test sees a service another has
// used. An exception while loading surfaces in the fixture's constructor and fails every test of
// this class before its body runs.
class SettingsFixture : public testing::Test {
protected:
    SettingsService settings{std::filesystem::path(FIXTURE_DIR)};
};

// Ids are matched character for character: dropping the space or changing the case of a letter
// gives null, with no fallback to a near match.
TEST_F(SettingsFixture, CatalogueIsIndexedByExactIdInListOrder) {
    const auto& resources = settings.GameResources();
    ASSERT_EQ(resources.size(), 19u);
    // The first pair in iteration is the first record of the list, so the container has to keep
    // insertion order. One that sorts or hashes its keys would break this.
    EXPECT_EQ(resources.begin()->first, StaticNames::Soft);
    EXPECT_NE(settings.FindResource("Antediluvian Technology"), nullptr);
    EXPECT_EQ(settings.FindResource("AntediluvianTechnology"), nullptr);
    EXPECT_EQ(settings.FindResource("wood"), nullptr);
    const Resource& ingots = settings.GetResource(StaticNames::Ingots);
    EXPECT_EQ(ingots.Sprite, "res_ingots");
    EXPECT_EQ(ingots.ResourceType, ResourceType::Alloy);
    EXPECT_EQ(ingots.Weight, 50);
    EXPECT_EQ(ingots.Price, 15);
    // The fixture gives Coal no price, so 5 is the default filled in at load, while the 15 of
    // Ingots above was authored.
    EXPECT_EQ(settings.GetResource(StaticNames::Coal).Price, 5) << "unauthored price";
    EXPECT_EQ(settings.GetResource(StaticNames::Hard).ResourceType, ResourceType::None);
    // Find and Get differ only in how they treat an unknown id: FindResource returns null,
    // GetResource throws std::out_of_range. Planets and recipes follow the same split.
    EXPECT_THROW(settings.GetResource("Gold"), std::out_of_range);
}

TEST_F(SettingsFixture, PlanetsAreIndexedAndTheStartPlanetsKeepListOrder) {
    const Planets& planets = settings.Planets();
    ASSERT_EQ(planets.PlanetsList().size(), 3u);
    // Planets 0 and 1 are available on start and planet 2 is not, so this list is a filtered view
    // of the three planets, with pointers in list order.
    ASSERT_EQ(planets.GetAvailableOnStart().size(), 2u);
    EXPECT_EQ(planets.GetAvailableOnStart()[0]->Id, 0);
    EXPECT_EQ(planets.GetAvailableOnStart()[1]->Id, 1);
    const PlanetSettings& second = planets.GetPlanet(1);
    EXPECT_EQ(second.PlanetIcon, "planet_1");
    EXPECT_FLOAT_EQ(second.PriceMultiplier, 1.2f);
    EXPECT_EQ(second.UnlockPrice, 300);
    EXPECT_FLOAT_EQ(second.Distance, 15.5f);
    // The default has to be -1 and not 0, since 0 could be read as an ability id.
    EXPECT_EQ(second.AbilityId, -1) << "unauthored ability id";
    EXPECT_EQ(planets.GetPlanet(2).AbilityId, 1);
    EXPECT_FALSE(planets.GetPlanet(2).AvailableOnStart);
    EXPECT_EQ(planets.FindPlanet(3), nullptr);
    EXPECT_THROW(planets.GetPlanet(3), std::out_of_range);
}

// Heavier resources come first, so Minerals at 30 precede the two at 20. The weights come from the
// resource catalogue, not from the planet's own record, which is why the catalogue must be loaded
// before the planets are sorted.
TEST_F(SettingsFixture, ShipOrderFollowsCatalogueWeightAndKeepsAuthoredOrderOnTies) {
    // Planet 1 lists Metals (catalogue 20), Organic (20), Minerals (30).
    EXPECT_EQ(Ids(settings.Planets().GetPlanet(1).SortedPlanetResources),
              (std::vector<std::string>{"Minerals", "Metals", "Organic"}));
    // Planet 0 lists Wood (10, share 1) and Coal (10, share 3): the tie keeps the authored
    // order, not the share order.
    EXPECT_EQ(Ids(settings.Planets().GetPlanet(0).SortedPlanetResources),
              (std::vector<std::string>{"Wood", "Coal"}));
}

// Resources is itself reordered at load, largest share first: planet 0 was authored as Wood 1,
// Coal 3 and reads back as Coal, Wood. The ship order therefore has to be taken from the authored
// list. A stable weight sort run on this reordered list would put Coal before Wood and fail the
// test above.
TEST_F(SettingsFixture, PlanetResourcesAreOrderedByShareWithTiesInAuthoredOrder) {
    EXPECT_EQ(settings.Planets().GetPlanet(0).Resources,
              (std::vector<PlanetResource>{{"Coal", 3}, {"Wood", 1}}));
    EXPECT_EQ(settings.Planets().GetPlanet(1).Resources,
              (std::vector<PlanetResource>{{"Metals", 2}, {"Organic", 2}, {"Minerals", 1}}));
}

// Recipe 0 leaves out both its time and its price and gets 5 for each. Recipe 1 authors 12 and
// 400, which shows that the defaults do not overwrite authored values.
TEST_F(SettingsFixture, RecipesDefaultToFiveSecondsAndFiveSoft) {
    const RecipeSettings& ingots = settings.Recipes().GetRecipe(0, 0);
    EXPECT_EQ(ingots.ResultResourceId, "Ingots");
    EXPECT_EQ(ingots.Time, 5);
    EXPECT_EQ(ingots.RecipePrice, 5);
    EXPECT_EQ(ingots.Demands, (std::vector<Data::ResourceDemand>{{"Metals", 3}, {"Coal", 2}}));
    const RecipeSettings& computer = settings.Recipes().GetRecipe(0, 1);
    EXPECT_EQ(computer.Time, 12);
    EXPECT_EQ(computer.RecipePrice, 400);
}

// The first argument works as a zero test, not as an index: 0 selects the first bench's recipes
// and anything else, even 7 or -1, the second's. Recipe ids are separate for each bench, so id 1
// is Computer in one and Radioactive Fuel in the other.
TEST_F(SettingsFixture, GetRecipeReadsRecyclingForEveryNonZeroBench) {
    const RecipeList& recipes = settings.Recipes();
    EXPECT_EQ(recipes.GetRecipe(static_cast<int32_t>(BenchType::Workshop), 1).ResultResourceId,
              "Computer");
    EXPECT_EQ(recipes.GetRecipe(static_cast<int32_t>(BenchType::Recycle), 1).ResultResourceId,
              "Radioactive Fuel");
    EXPECT_EQ(recipes.GetRecipe(7, 1).ResultResourceId, "Radioactive Fuel");
    EXPECT_EQ(recipes.GetRecipe(-1, 0).ResultResourceId, "Chemicals");
    // Id 2 exists on neither bench. An odd bench number is accepted, but an unknown recipe id
    // still gives null here and an exception from GetRecipe.
    EXPECT_EQ(recipes.FindRecipe(0, 2), nullptr);
    EXPECT_THROW(recipes.GetRecipe(1, 2), std::out_of_range);
}

// The fixture lists its abilities out of numeric order on purpose for this check: a map sorted by
// key would yield 1, 3, 5, 6 instead of 1, 6, 5, 3.
TEST_F(SettingsFixture, AbilitiesAreIndexedInAuthoredOrder) {
    const AbilitiesTree& tree = settings.AbilitiesTree();
    std::vector<int32_t> order;
    for (const auto& [id, ability] : tree.AbilitiesDict()) {
        order.push_back(id);
        EXPECT_EQ(ability->Id, id);
    }
    EXPECT_EQ(order, (std::vector<int32_t>{1, 6, 5, 3}));
    const Ability& workshop = tree.GetAbility(6);
    EXPECT_FALSE(workshop.Available) << "unauthored Available";
    EXPECT_EQ(workshop.Name, "Workshop");
    EXPECT_EQ(workshop.Sprite, "ability_workshop");
    EXPECT_EQ(workshop.Price, (std::vector<Data::ResourceDemand>{{"Metals", 20}, {"Coal", 5}}));
    EXPECT_EQ(workshop.ToAbilities, (std::vector<int32_t>{5}));
    EXPECT_TRUE(tree.GetAbility(1).Available);
    // An empty price list is valid and loads as an empty vector, as do links that were left out,
    // so callers can loop over both without a special case.
    EXPECT_TRUE(tree.GetAbility(5).Price.empty());
    EXPECT_TRUE(tree.GetAbility(3).ToAbilities.empty()) << "unauthored links";
    EXPECT_EQ(tree.FindAbility(4), nullptr);
}

// A task's BranchId comes from the branch that encloses it, and an authored value is overwritten.
// Code holding only a task can therefore rely on the id to find its branch.
TEST_F(SettingsFixture, EveryTaskCarriesTheIdOfItsBranchWhateverWasAuthored) {
    const MainTasksSettings& tasks = settings.TasksConfig();
    ASSERT_EQ(tasks.TaskBranchSettingsList().size(), 2u);
    for (const TaskBranchSettings& branch : tasks.TaskBranchSettingsList()) {
        for (const TaskSettings& task : branch.Tasks()) {
            SCOPED_TRACE(testing::Message() << "branch " << branch.Id() << " task " << task.Id);
            EXPECT_EQ(task.BranchId, branch.Id());
            // The addresses are compared, not the contents: the map points at the elements of
            // Tasks(). Copying or growing that vector after the map is built would leave the
            // pointers aimed at the wrong objects.
            EXPECT_EQ(branch.TasksMap().at(task.Id), &task);
        }
    }
    const TaskSettings* collect = tasks.FindTask(0, 1);  // authored with BranchId 7
    ASSERT_NE(collect, nullptr);
    EXPECT_EQ(collect->BranchId, 0);
    EXPECT_EQ(collect->TaskType, TaskType::CollectResource);
    EXPECT_EQ(collect->Value, "Wood");
    EXPECT_EQ(collect->Count, 50);
    EXPECT_TRUE(collect->IsHardReward);
    EXPECT_FALSE(tasks.FindTask(0, 0)->IsHardReward);
    // Branch 0 holds tasks 0 and 1, so asking for the id after the last one gives null. A missing
    // branch, as in the next check, gives null as well.
    EXPECT_EQ(tasks.FindTask(0, 2), nullptr) << "the end of the branch";
    EXPECT_EQ(tasks.FindTask(5, 0), nullptr);
    const TaskBranchSettings& second = *tasks.TaskBranchSettingsMap().at(1);
    EXPECT_FALSE(second.IsOpen());
    // The pair (0, 1) names the task looked up above as collect, so the second branch refers to a
    // task that exists.
    EXPECT_EQ(second.BranchIdOpenCondition(), 0);
    EXPECT_EQ(second.TaskIdOpenCondition(), 1);
}

TEST_F(SettingsFixture, TutorialStepsGlobalNumbersAndBoosts) {
    const TutorialSettings& tutorial = settings.TutorialConfig();
    ASSERT_NE(tutorial.FindStep(2), nullptr);
    EXPECT_TRUE(tutorial.FindStep(2)->HasSecondText);
    EXPECT_EQ(tutorial.FindStep(2)->SecondText, "Upgrade it.");
    EXPECT_FALSE(tutorial.FindStep(4)->HasSecondText);
    // A reward text that is absent reads as an empty string. For the second text a separate flag
    // tells whether there is one.
    EXPECT_EQ(tutorial.FindStep(4)->RewardText, "");
    EXPECT_EQ(tutorial.FindStep(6), nullptr);

    const MainGameSettings& main = settings.MainGameConfig();
    EXPECT_EQ(main.MaxInactiveMinutes, 60);
    EXPECT_FLOAT_EQ(main.AsteroidsCooldown, 90.0f);
    EXPECT_FLOAT_EQ(main.CometsCooldown, 45.5f);
    EXPECT_EQ(main.AsteroidsRewards, (std::vector<std::string>{"Wood", "Metals", "Hard"}));
    EXPECT_EQ(main.MinAsteroidsRewardsCount, 2);
    EXPECT_EQ(main.MaxAsteroidsRewardsCount, 6);

    // Boosts are looked up by type, and when several records share a type the first one wins.
    // Recipes do the opposite: there a later duplicate id replaces the earlier one.
    const SingleBoost* mining = settings.BoostsSettings().GetBoost(BoostType::MiningSpeedBoost);
    ASSERT_NE(mining, nullptr);
    EXPECT_EQ(mining->Name, "Overdrive") << "the first record of a type";
    EXPECT_EQ(mining->Price, 10);
    EXPECT_EQ(settings.BoostsSettings().GetBoost(BoostType::SoftBoost)->Sprite, "boost_soft");
}

// Recipes sort lightest first, the reverse of planet resources. The weights 5, 1, 9, 5 of ids 2,
// 0, 3, 1 give 0, 2, 1, 3: ids 2 and 1 tie at 5 and stay as listed. Breaking ties by id would give
// 0, 1, 2, 3, so the sort must be stable.
TEST(SettingsOrdering, EqualRecipeWeightsKeepTheirListOrder) {
    MemoryAssetSource assets(FolderAssetSource(FIXTURE_DIR), SettingsService::AssetNames());
    // Only this asset is replaced. The other seven still come from the folder, because the service
    // loads them all.
    assets.Set("RecipeList", R"({
      "FirstBenchRecipes": [
        {"Id": 2, "ResultResourceId": "Armor", "Weight": 5, "Demands": []},
        {"Id": 0, "ResultResourceId": "Ingots", "Weight": 1, "Demands": []},
        {"Id": 3, "ResultResourceId": "Robot", "Weight": 9, "Demands": []},
        {"Id": 1, "ResultResourceId": "Computer", "Weight": 5, "Demands": []}],
      "SecondBenchRecipes": [
        {"Id": 1, "ResultResourceId": "Chemicals", "Weight": 0, "Demands": []},
        {"Id": 0, "ResultResourceId": "Mutant", "Weight": 0, "Demands": []}]})");
    const SettingsService settings(assets);
    EXPECT_EQ(Ids(settings.Recipes().SortedFirstBenchRecipes()),
              (std::vector<int32_t>{0, 2, 1, 3}));
    EXPECT_EQ(Ids(settings.Recipes().SortedSecondBenchRecipes()), (std::vector<int32_t>{1, 0}));
}

// The index and the sorted view treat a repeated id differently. Looking up id 0 finds Armor, the
// later record, while the sorted view keeps both records and has size 2. An empty second bench
// list also loads without complaint.
TEST(SettingsOrdering, LaterDuplicatesReplaceEarlierOnesWherePermitted) {
    MemoryAssetSource assets(FolderAssetSource(FIXTURE_DIR), SettingsService::AssetNames());
    assets.Set("RecipeList", R"({
      "FirstBenchRecipes": [
        {"Id": 0, "ResultResourceId": "Ingots", "Weight": 0, "Demands": []},
        {"Id": 0, "ResultResourceId": "Armor", "Weight": 1, "Demands": []}],
      "SecondBenchRecipes": []})");
    const SettingsService settings(assets);
    EXPECT_EQ(settings.Recipes().GetRecipe(0, 0).ResultResourceId, "Armor");
    EXPECT_EQ(settings.Recipes().SortedFirstBenchRecipes().size(), 2u);
}

TEST(SettingsOrdering, AssetsLoadInTheirFixedOrder) {
    // With this asset and every later one missing, the complaint names this asset: nothing
    // later was read first.
    const std::vector<std::string>& names = SettingsService::AssetNames();
    // The literal list pins the order itself. The loop below takes its order from AssetNames(), so
    // on its own it would only show that the loader agrees with that list.
    EXPECT_EQ(names, (std::vector<std::string>{"ResourcesList", "TutorialConfig", "PlanetsConfig",
                                               "AbilitiesTree", "RecipeList", "TasksConfig",
                                               "MainGameConfig", "BoostsSettings"}));
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        // A new source is needed in each round, since removals last: round 0 takes out all eight
        // assets, while round 7 takes out only BoostsSettings.
        MemoryAssetSource assets(FolderAssetSource(FIXTURE_DIR), names);
        for (std::size_t k = i; k < names.size(); ++k) {
            assets.Remove(names[k]);
        }
        try {
            const SettingsService settings(assets);
            // Reached only if the constructor did not throw. An exception of another type is not
            // caught here and fails the test too.
            ADD_FAILURE() << "loaded without " << names[i];
        } catch (const ConfigError& error) {
            EXPECT_EQ(error.Asset(), names[i]);
            EXPECT_EQ(error.Problem(), "missing file memory:" + names[i]);
        }
    }
}

// This table has its own order: it starts with Hard, while the catalogue in the fixture starts
// with Soft. Both hold 19 ids.
TEST(StaticNamesTable, NamesTheIdsInDeclarationOrderAndLabelsTheUpgrades) {
    const std::vector<std::string>& ids = StaticNames::AllIds();
    ASSERT_EQ(ids.size(), 19u);
    EXPECT_EQ(ids.front(), "Hard");
    EXPECT_EQ(ids[4], "Antediluvian Technology");
    EXPECT_EQ(ids.back(), "Mutant");
    EXPECT_EQ(StaticNames::PlanetParameters().at(PlanetParameterType::MiningRate), "Mining Rate");
    EXPECT_EQ(StaticNames::PlanetParameters().at(PlanetParameterType::ShipSpeed), "Ship Speed");
    // The label is not derived from the enumerator's name, so renaming one does not change the
    // other.
    EXPECT_EQ(StaticNames::PlanetParameters().at(PlanetParameterType::ShipCapacity), "Cargo");
}

TEST(SettingsEnums, NamesRoundTripAndUnknownNamesAreRejected) {
    EXPECT_EQ(ToName(TaskType::CollectResource), "CollectResource");
    EXPECT_EQ(TaskTypeFromName("ResearchAbility"), TaskType::ResearchAbility);
    // Matching is case-sensitive, and an unknown name gives nullopt instead of a default type.
    EXPECT_EQ(TaskTypeFromName("researchability"), std::nullopt);
    EXPECT_EQ(BoostTypeFromName("SoftBoost"), BoostType::SoftBoost);
    // A value outside the enum gives an empty name and does not throw, so a caller has to test for
    // the empty text itself.
    EXPECT_EQ(ToName(static_cast<BoostType>(9)), "");
}

}  // namespace
}  // namespace Settings
