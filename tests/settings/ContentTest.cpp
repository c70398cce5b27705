// The game's own configuration (assets/config) against everything the game expects of it, so
// that an edit of the balance cannot break the game silently: the catalogue, planets the
// tutorial can afford, recipe and bench slots, a sensible ability tree, one boost of each
// kind, task branches that open one another, the tutorial texts and the sprites the art draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "settings/BoostType.h"
#include "settings/ResourceType.h"
#include "settings/SettingsService.h"
#include "settings/StaticNames.h"
#include "settings/TaskType.h"

namespace Settings {
namespace {

// The configuration is loaded once and shared by the tests, which only read it. Loading already
// runs the service's own checks, and a set that breaks one of them throws from the constructor
// before any test here starts.
class Content : public testing::Test {
protected:
    static void SetUpTestSuite() {
        settings = new SettingsService(std::filesystem::path(OH_SOURCE_DIR) / "assets" / "config");
    }
    static void TearDownTestSuite() { delete settings; }

    static int32_t Price(const std::string& id) { return settings->GetResource(id).Price; }

    static inline SettingsService* settings = nullptr;
};

TEST_F(Content, CatalogueHoldsExactlyTheGamesResourcesWithSensibleTypes) {
    std::set<std::string> expected(StaticNames::AllIds().begin(), StaticNames::AllIds().end());
    std::set<std::string> listed;
    for (const auto& [id, resource] : settings->GameResources()) {
        listed.insert(id);
    }
    // Comparing whole sets catches both directions at once: a resource added to the configuration
    // without a fixed name, and a fixed name without an entry.
    EXPECT_EQ(listed, expected) << "the art draws an icon for exactly these";
    EXPECT_EQ(settings->GetResource(StaticNames::Soft).ResourceType, ResourceType::None);
    EXPECT_EQ(settings->GetResource(StaticNames::Hard).ResourceType, ResourceType::None);

    // Mined resources are ores; alloys and items are made on the benches.
    std::set<std::string> crafted;
    // Results of both benches go into one set, so an alloy or item counts as made whichever bench
    // produces it.
    for (const auto* list :
         {&settings->Recipes().FirstBenchRecipes(), &settings->Recipes().SecondBenchRecipes()}) {
        for (const RecipeSettings& recipe : *list) {
            crafted.insert(recipe.ResultResourceId);
        }
    }
    for (const PlanetSettings& planet : settings->Planets().PlanetsList()) {
        for (const PlanetResource& resource : planet.Resources) {
            SCOPED_TRACE(resource.Id);
            EXPECT_EQ(settings->GetResource(resource.Id).ResourceType, ResourceType::Ore);
        }
    }
    for (const auto& [id, resource] : settings->GameResources()) {
        SCOPED_TRACE(id);
        if (resource.ResourceType == ResourceType::Alloy ||
            resource.ResourceType == ResourceType::Item) {
            EXPECT_TRUE(crafted.count(id)) << "nothing makes it";
        }
        // The two currencies have type None and are exempt, as they are not goods to sell.
        // Everything else needs a price of at least 1.
        if (resource.ResourceType != ResourceType::None) {
            EXPECT_GE(resource.Price, 1) << "selling must pay";
        }
    }
}

// Keeps crafting worthwhile at every recipe. With inputs of 2 units at price 5 and 1 unit at price
// 4, the sum is 14 and the result must sell for 15 or more; breaking even fails.
TEST_F(Content, EveryCraftSellsForMoreThanItsInputs) {
    for (const auto* list :
         {&settings->Recipes().FirstBenchRecipes(), &settings->Recipes().SecondBenchRecipes()}) {
        for (const RecipeSettings& recipe : *list) {
            SCOPED_TRACE(recipe.ResultResourceId);
            int64_t inputs = 0;
            for (const Data::ResourceDemand& demand : recipe.Demands) {
                // The cast comes before the multiplication, so the product is formed in 64 bits
                // and a large amount times a large price cannot wrap and make a costly recipe look
                // cheap.
                inputs += static_cast<int64_t>(demand.Value) * Price(demand.Id);
            }
            EXPECT_GT(Price(recipe.ResultResourceId), inputs);
        }
    }
}

TEST_F(Content, PlanetsRunFromZeroAndArePlacedAtStartOrByResearch) {
    const auto& planets = settings->Planets().PlanetsList();
    // An assertion rather than an expectation: with too few planets the test stops here instead of
    // running the checks on a short list.
    ASSERT_GE(planets.size(), 10u);
    for (std::size_t i = 0; i < planets.size(); ++i) {
        const PlanetSettings& planet = planets[i];
        SCOPED_TRACE(testing::Message() << "planet " << planet.Id);
        // The position in the list must equal the id, so a new planet goes at the end with the
        // next number. Inserting one in the middle means renumbering those after it.
        EXPECT_EQ(planet.Id, static_cast<int32_t>(i)) << "ids run from 0 without gaps";
        EXPECT_GE(planet.Resources.size(), 1u);
        EXPECT_LE(planet.Resources.size(), 3u);
        EXPECT_GT(planet.Distance, 0.0f);
        EXPECT_GE(planet.PriceMultiplier, 1.0f);
        EXPECT_GT(planet.UnlockPrice, 0);
        const bool onStart = planet.Id <= 1;
        EXPECT_EQ(planet.AvailableOnStart, onStart)
            << "planets 0 and 1 start; research places the rest";
        if (onStart) {
            // -1 is the value for "no ability". Planets placed at the start must carry it, while
            // the others must name an ability that exists in the tree, or no research could place
            // them.
            EXPECT_EQ(planet.AbilityId, -1);
        } else {
            EXPECT_NE(settings->AbilitiesTree().FindAbility(planet.AbilityId), nullptr);
        }
        if (i > 0) {
            // Strictly greater, so two neighbours with the same price fail too. Planet 0 has no
            // predecessor and is skipped.
            EXPECT_GT(planet.UnlockPrice, planets[i - 1].UnlockPrice) << "each costs more";
        }
    }
}

// Follows the player's Soft through the opening steps and checks that each planet can be paid for
// when the tutorial asks for it. The grant, the rewards, the upgrade cost and the 5 Wood are
// literals in this test, not read from the settings, so they have to be kept in step with what the
// game really pays.
TEST_F(Content, TheTutorialCanBePlayedThroughFromANewGame) {
    const int32_t grant = 100;       // a first launch's Soft
    const int32_t stepReward = 100;  // paid on leaving steps 1, 2 and 3
    const PlanetSettings& first = settings->Planets().GetPlanet(0);
    const PlanetSettings& second = settings->Planets().GetPlanet(1);
    // Step 1: planet 0 is affordable at once.
    EXPECT_LE(first.UnlockPrice, grant);
    // Step 2: its first upgrade costs 5 and pays 5 Wood; step 3 sells them.
    int32_t soft = grant - first.UnlockPrice + stepReward - 5 + stepReward;
    // In total the player holds 395 minus the price of planet 0, plus five times the price of
    // Wood. If planet 0 costs 50 and Wood sells for 1, that is 350, and planet 1 may cost no more.
    soft += 5 * Price(StaticNames::Wood) + stepReward;
    // Step 4: planet 1 with those rewards and that first sale.
    EXPECT_LE(second.UnlockPrice, soft);
    // Step 5: the first task is claimable once two planets are open.
    const TaskSettings* task = settings->TasksConfig().FindTask(0, 0);
    // Stops the test before the pointer is followed below.
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->TaskType, TaskType::Unlock);
    // Planets 0 and 1 are the only ones bought by this step, so a higher count could not be
    // claimed yet and the tutorial would stall.
    EXPECT_LE(task->Count, 2);
}

TEST_F(Content, RecipesFillTheBenchSlotsInWeightOrder) {
    // One row for each bench: its recipes sorted by weight, and the smallest number of recipes
    // that fills its slots. More recipes than slots is allowed.
    struct Kind {
        const char* name;
        const std::vector<const RecipeSettings*>* sorted;
        std::size_t slots;
    };
    const Kind kinds[] = {{"workshop", &settings->Recipes().SortedFirstBenchRecipes(), 6},
                          {"recycling", &settings->Recipes().SortedSecondBenchRecipes(), 5}};
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        EXPECT_GE(kind.sorted->size(), kind.slots);
        for (std::size_t i = 0; i < kind.sorted->size(); ++i) {
            const RecipeSettings& recipe = *(*kind.sorted)[i];
            SCOPED_TRACE(recipe.ResultResourceId);
            // Ids have to follow the weight order, not the order in the file. Giving a recipe a
            // new weight that moves it past another therefore means swapping their ids as well.
            EXPECT_EQ(recipe.Id, static_cast<int32_t>(i)) << "recipe k is the k-th unlocked";
            EXPECT_GE(recipe.Demands.size(), 1u);
            EXPECT_LE(recipe.Demands.size(), 3u);
            EXPECT_NE(settings->GetResource(recipe.ResultResourceId).ResourceType,
                      ResourceType::None);
            if (i > 0) {
                // Equal weights would leave the order of two recipes undecided, and with it which
                // of them is unlocked first.
                EXPECT_GT(recipe.Weight, (*kind.sorted)[i - 1]->Weight) << "no ties";
            }
        }
    }
}

// Proves the shape in two parts: first the number of parents of each ability, then a walk from the
// roots. Both are needed, because two abilities that link to each other have one parent each and
// yet cannot be reached from a root.
TEST_F(Content, TheAbilityTreeIsATreeHoldingTheFixedAbilities) {
    const AbilitiesTree& tree = settings->AbilitiesTree();
    // These ids are expected by number, so the abilities that carry them cannot be renumbered or
    // removed by an edit of the tree.
    for (int32_t id : {3, 5, 6, 7, 8, 9, 10, 11}) {
        EXPECT_NE(tree.FindAbility(id), nullptr) << "fixed ability " << id;
    }
    std::map<int32_t, int> parents;
    for (const Ability& ability : tree.Abilities()) {
        for (int32_t link : ability.ToAbilities) {
            EXPECT_NE(link, ability.Id);
            // The map creates a missing entry as zero, so an ability that nothing links to reads
            // as having no parents in the checks below.
            ++parents[link];
        }
    }
    std::vector<int32_t> reached;
    for (const Ability& ability : tree.Abilities()) {
        SCOPED_TRACE(testing::Message() << "ability " << ability.Id);
        EXPECT_FALSE(ability.Name.empty());
        EXPECT_FALSE(ability.Description.empty());
        EXPECT_FALSE(ability.Price.empty()) << "research costs something";
        if (ability.Available) {
            EXPECT_EQ(parents[ability.Id], 0) << "a root is linked from nowhere";
            // The roots are the starting points of the walk below.
            reached.push_back(ability.Id);
        } else {
            EXPECT_EQ(parents[ability.Id], 1) << "one parent each";
        }
    }
    // A breadth-first walk that uses the vector as its own queue. It grows while it is being read,
    // so the loop goes by index and asks for the size each time; iterators would be invalidated by
    // push_back. The search before each push keeps an id from entering twice, which also ends the
    // walk if links form a loop.
    for (std::size_t i = 0; i < reached.size(); ++i) {
        for (int32_t link : tree.GetAbility(reached[i]).ToAbilities) {
            if (std::find(reached.begin(), reached.end(), link) == reached.end()) {
                reached.push_back(link);
            }
        }
    }
    EXPECT_EQ(reached.size(), tree.Abilities().size()) << "every ability is reachable";
    // The tutorial opens the workshop (6) before the recycler (5).
    const auto& afterWorkshop = tree.GetAbility(6).ToAbilities;
    EXPECT_NE(std::find(afterWorkshop.begin(), afterWorkshop.end(), 5), afterWorkshop.end());
}

TEST_F(Content, EveryBoostIsOfferedOnceForHardCurrency) {
    // Counts offers by type. A type without an offer reads as zero further down, so a missing
    // boost fails in the same way as a doubled one.
    std::map<BoostType, int> offered;
    for (const SingleBoost& boost : settings->BoostsSettings().Boosts) {
        ++offered[boost.BoostType];
        EXPECT_GT(boost.Price, 0);
        EXPECT_FALSE(boost.Name.empty());
    }
    for (BoostType type : {BoostType::MiningSpeedBoost, BoostType::PlanetBoost,
                           BoostType::CraftBoost, BoostType::SoftBoost}) {
        EXPECT_EQ(offered[type], 1) << ToName(type);
    }
}

// Walks the branches in list order and keeps the ids seen so far, so that each branch can be shown
// to hang on an earlier one. Along the way it gathers the task types in use and the number of
// tasks paid in hard currency.
TEST_F(Content, TaskBranchesChainFromTheFirstAndUseEveryTaskType) {
    const MainTasksSettings& tasks = settings->TasksConfig();
    const auto& branches = tasks.TaskBranchSettingsList();
    ASSERT_FALSE(branches.empty());
    EXPECT_EQ(branches.front().Id(), 0);
    EXPECT_TRUE(branches.front().IsOpen()) << "branch 0 is given at the first launch only";
    std::set<int32_t> opened = {0};
    std::set<TaskType> types;
    int hardRewards = 0;
    for (std::size_t b = 0; b < branches.size(); ++b) {
        const TaskBranchSettings& branch = branches[b];
        SCOPED_TRACE(testing::Message() << "branch " << branch.Id());
        EXPECT_EQ(branch.Id(), static_cast<int32_t>(b)) << "ids consecutive from 0";
        // An empty branch ends the whole test, not just this round of the loop.
        ASSERT_FALSE(branch.Tasks().empty());
        for (std::size_t t = 0; t < branch.Tasks().size(); ++t) {
            const TaskSettings& task = branch.Tasks()[t];
            EXPECT_EQ(task.Id, static_cast<int32_t>(t)) << "task ids consecutive from 0";
            EXPECT_GT(task.RewardCount, 0);
            EXPECT_GT(task.Count, 0);
            types.insert(task.TaskType);
            hardRewards += task.IsHardReward ? 1 : 0;
        }
        // The first branch is open from the beginning and has no opening condition to check.
        if (b == 0) {
            continue;
        }
        EXPECT_FALSE(branch.IsOpen());
        // A branch opens when the named task is given; task 0 of another branch is given
        // without opening anything, so it can only name task 0 of branch 0.
        EXPECT_TRUE(opened.count(branch.BranchIdOpenCondition()))
            << "opened by a branch listed before it";
        EXPECT_NE(tasks.FindTask(branch.BranchIdOpenCondition(), branch.TaskIdOpenCondition()),
                  nullptr);
        EXPECT_TRUE(branch.BranchIdOpenCondition() == 0 || branch.TaskIdOpenCondition() > 0);
        // Added only after the checks above, so a branch that names itself as its opener fails.
        opened.insert(branch.Id());
    }
    // Types are collected in a set, so equal sizes mean that each named type occurs in at least
    // one task.
    EXPECT_EQ(types.size(), TaskTypeNames().size()) << "every task type is used";
    EXPECT_GE(hardRewards, 5) << "tasks are how a player earns boosts";
}

TEST_F(Content, TutorialStepsHaveShortTexts) {
    const TutorialSettings& tutorial = settings->TutorialConfig();
    // Steps 0 to 5 are looked up by id rather than by position. A missing one ends the test at the
    // assertion, which is why the two lookups after the loop can follow their pointers directly.
    for (int32_t step = 0; step <= 5; ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        const SingleTutorialSettings* record = tutorial.FindStep(step);
        ASSERT_NE(record, nullptr);
        EXPECT_FALSE(record->Text.empty());
        for (const std::string* text : {&record->Text, &record->SecondText, &record->RewardText}) {
            // size() counts bytes, so a letter outside ASCII uses up more than one of the 140. An
            // empty second or reward text passes; only the main text has to be present.
            EXPECT_LE(text->size(), 140u) << *text;
        }
    }
    EXPECT_TRUE(tutorial.FindStep(2)->HasSecondText) << "the planet tap shows the upgrade hint";
    EXPECT_TRUE(tutorial.FindStep(3)->HasSecondText) << "the tab choice shows the sale hint";
}

TEST_F(Content, GlobalNumbersAllowANightAwayAndFairRewards) {
    const MainGameSettings& main = settings->MainGameConfig();
    // Between 8 and 12 hours of absence are credited.
    EXPECT_GE(main.MaxInactiveMinutes, 480);
    EXPECT_LE(main.MaxInactiveMinutes, 720);
    EXPECT_GT(main.AsteroidsCooldown, 0.0f);
    EXPECT_GT(main.CometsCooldown, 0.0f);
    EXPECT_FALSE(main.AsteroidsRewards.empty());
    EXPECT_GE(main.MinAsteroidsRewardsCount, 1);
    // The range must hold at least two different counts; equal bounds fail.
    EXPECT_GT(main.MaxAsteroidsRewardsCount, main.MinAsteroidsRewardsCount);
    for (const std::string& id : main.AsteroidsRewards) {
        EXPECT_NE(settings->GetResource(id).ResourceType, ResourceType::None)
            << id << ": hard currency comes from tasks";
    }
}

// Gathers the sprite names used by resources, planets, abilities and boosts and compares them with
// the list in docs/sprites.md. Adding or renaming a sprite in the configuration therefore means
// editing that document too, and a name no longer used has to leave it.
TEST_F(Content, EverySpriteNamedIsListedForTheArtAndNoneIsLeftOver) {
    std::set<std::string> named;
    for (const auto& [id, resource] : settings->GameResources()) {
        named.insert(resource.Sprite);
    }
    for (const PlanetSettings& planet : settings->Planets().PlanetsList()) {
        named.insert(planet.PlanetIcon);
    }
    for (const Ability& ability : settings->AbilitiesTree().Abilities()) {
        named.insert(ability.Sprite);
    }
    for (const SingleBoost& boost : settings->BoostsSettings().Boosts) {
        named.insert(boost.Sprite);
    }
    std::ifstream doc(std::filesystem::path(OH_SOURCE_DIR) / "docs" / "sprites.md");
    // Without this stop, an unreadable document would look like an empty list and report every
    // sprite as unlisted.
    ASSERT_TRUE(doc.is_open());
    std::set<std::string> listed;
    // Matches a list line that begins with a dash, a space and a name in backquotes, made of
    // lower-case letters, digits and underscores. Text after the name is ignored, and so are lines
    // of any other form.
    const std::regex entry(R"(^- `([a-z0-9_]+)`)");
    for (std::string line; std::getline(doc, line);) {
        std::smatch match;
        if (std::regex_search(line, match, entry)) {
            listed.insert(match[1]);
        }
    }
    EXPECT_EQ(named, listed);
    for (const auto& [id, resource] : settings->GameResources()) {
        std::string snake = "res_";
        for (char c : id) {
            // Builds the expected name from the id: "Iron Plate" would give "res_iron_plate". The
            // cast to unsigned char is needed because std::tolower is undefined for negative
            // values, which a plain char can hold.
            snake +=
                c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        EXPECT_EQ(resource.Sprite, snake);
    }
}

}  // namespace
}  // namespace Settings
