// Recipes: the unlocked prefix of each kind's weight order, unlocking for "Soft" and the
// player's choice of a recipe for the current bench.
#include "services/RecipeService.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "entities/Bench.h"
#include "services/EconomyWorld.h"
#include "services/RecipeFixture.h"

namespace {

using EconomyTest::EconomyWorld;
using Entities::Bench;
using Ids = std::vector<std::int32_t>;

// Checks how the recipe service turns one saved number per kind into a list of opened recipes, and
// how a purchase or a choice reaches the current bench. Each test starts with a new game, 100
// "Soft" in the wallet and a configured bench already made current. A call then works on the save
// record, the wallet and that bench, and the tests read all three back.
class RecipeServiceTest : public testing::Test {
protected:
    void SetUp() override {
        world.StartNewGame();
        bench.SetSettings(world.wallet, world.recipes, world.abilities, world.boosts);
        world.recipes.SetCurrentBench(&bench);
    }

    // `id` must exist in the fixture's list: GetRecipe answers null for an unknown one, and the
    // result is dereferenced here.
    const Settings::RecipeSettings& Recipe(int kind, int id) const {
        return *world.recipes.GetRecipe(kind, id);
    }

    EconomyWorld world{EconomyTest::RecipeAssets()};
    Bench bench{0, 1};
    std::vector<std::pair<int, int>> unlocked;
    // Declared last so that it is destroyed first: its callback writes to `unlocked`.
    Core::Subscription unlocks = world.recipes.OnRecipeUnlocked.Subscribe(
        [this](int kind, int recipe) { unlocked.emplace_back(kind, recipe); });
};

TEST_F(RecipeServiceTest, OpenedRecipesAreTheWeightOrderUpToTheLastUnlocked) {
    struct Case {
        int lastUnlocked;
        Ids opened;
        int next;
    };
    // The fixture lists its recipes as 1, 0, 2, so the expected order shows the sorting by weight.
    // With 1 unlocked, 0 and 1 are open and 2 is next; an id that matches no recipe, such as 7,
    // opens the whole list and leaves no next (-1).
    const Case cases[] = {{0, {0}, 1}, {1, {0, 1}, 2}, {2, {0, 1, 2}, -1}, {7, {0, 1, 2}, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "last unlocked " << c.lastUnlocked);
        world.Save().LastFirstBenchUnlockedRecepie = c.lastUnlocked;
        // 99 is no expected answer, so a call that left `next` unwritten would fail.
        int next = 99;
        EXPECT_EQ(world.recipes.GetOpenedRecipes(0, next), c.opened);
        EXPECT_EQ(next, c.next);
    }
    int next = 99;
    EXPECT_EQ(world.recipes.GetOpenedRecipes(1, next), (Ids{0}));  // the other kind's own state
    EXPECT_EQ(next, -1);
}

TEST_F(RecipeServiceTest, BuyingALockedRecipeUnlocksItAndStartsItOnTheCurrentBench) {
    // Recipe 1 costs exactly 400, so a balance equal to the price is enough.
    world.wallet.AddResource("Soft", 300.0f);  // 400 in all
    bool canClose = true;

    world.recipes.Interact(0, Recipe(0, 1), true, canClose);

    EXPECT_FALSE(canClose) << "the window stays open after an unlock";
    EXPECT_EQ(world.wallet.GetResource("Soft"), 0.0f);
    EXPECT_EQ(world.Save().LastFirstBenchUnlockedRecepie, 1);
    EXPECT_EQ(unlocked, (std::vector<std::pair<int, int>>{{0, 1}}));
    EXPECT_EQ(bench.RecipeId(), 1);
    EXPECT_TRUE(bench.IsStarted());
}

TEST_F(RecipeServiceTest, TooLittleSoftForAnUnlockChangesNothing) {
    bool canClose = true;
    world.recipes.Interact(0, Recipe(0, 1), true, canClose);

    EXPECT_FALSE(canClose);
    EXPECT_EQ(world.wallet.GetResource("Soft"), 100.0f);
    EXPECT_EQ(world.Save().LastFirstBenchUnlockedRecepie, 0);
    EXPECT_TRUE(unlocked.empty());
    EXPECT_FALSE(bench.HasRecipe());
}

TEST_F(RecipeServiceTest, ChoosingAnUnlockedRecipeStartsItAndLetsTheWindowClose) {
    bool canClose = false;
    world.recipes.Interact(0, Recipe(0, 0), false, canClose);

    EXPECT_TRUE(canClose);
    EXPECT_EQ(bench.RecipeId(), 0);
    EXPECT_TRUE(bench.IsStarted());
    EXPECT_EQ(world.wallet.GetResource("Soft"), 100.0f);
}

TEST_F(RecipeServiceTest, UnlockRecordsTheKindsLastRecipe) {
    world.recipes.Unlock(1, 0);
    world.recipes.Unlock(3, 2);  // every kind but 0 is the recycling kind
    world.recipes.Unlock(0, 2);

    // Kinds 1 and 3 share this field, so the later 2 replaced the 0, while the announcements keep
    // the kind as passed. Unlock itself asks for no payment: recipe 2 of kind 0 costs 900 and the
    // wallet holds 100.
    EXPECT_EQ(world.Save().LastSecondBenchUnlockedRecepie, 2);
    EXPECT_EQ(world.Save().LastFirstBenchUnlockedRecepie, 2);
    EXPECT_EQ(unlocked, (std::vector<std::pair<int, int>>{{1, 0}, {3, 2}, {0, 2}}));
    EXPECT_EQ(world.recipes.GetRecipe(0, 5), nullptr);
}

}  // namespace
