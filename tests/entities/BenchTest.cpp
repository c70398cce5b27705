// A bench over time: paying a cycle's inputs, completing cycles strictly after their
// duration, the catch-up that pays every cycle separately, refunds on every change of recipe
// or switch, and the duration that abilities lengthen and the crafting boost shortens.
#include "entities/Bench.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/EconomyWorld.h"
#include "services/RecipeFixture.h"

namespace {

using EconomyTest::EconomyWorld;
using EconomyTest::WalletListener;
using Entities::Bench;
using Strings = std::vector<std::string>;

class BenchTest : public testing::Test {
protected:
    void SetUp() override {
        world.StartNewGame();
        Bind(workshop);
        Bind(recycler);
    }

    void Bind(Bench& bench) {
        bench.SetSettings(world.wallet, world.recipes, world.abilities, world.boosts);
    }
    // Stock for `cycles` cycles of workshop recipe 0 (3 Metals and 2 Coal each).
    void Stock(int cycles) {
        world.wallet.AddResource("Metals", 3.0f * static_cast<float>(cycles));
        world.wallet.AddResource("Coal", 2.0f * static_cast<float>(cycles));
    }
    float Held(const std::string& id) const { return world.wallet.GetResource(id); }

    EconomyWorld world{EconomyTest::RecipeAssets()};
    Bench workshop{0, 0};
    Bench recycler{1, 0};
};

TEST_F(BenchTest, AFiveSecondCycleCompletesAtTheSixthOneSecondUpdate) {
    Stock(10);
    workshop.SetRecipe(0, true);
    for (int update = 1; update <= 5; ++update) {
        workshop.UpdateInSecond(1.0f);
    }
    EXPECT_EQ(Held("Ingots"), 0.0f) << "5 s accumulated equals the duration: not yet done";
    EXPECT_EQ(workshop.SecondsPassed(), 5.0f);

    workshop.UpdateInSecond(1.0f);

    EXPECT_EQ(Held("Ingots"), 1.0f);
    EXPECT_EQ(workshop.SecondsPassed(), 1.0f);  // the surplus carries into the next cycle
    EXPECT_EQ(workshop.FrozenResources().GetResourceValue("Metals"), 3.0f);
    EXPECT_EQ(Held("Metals"), 24.0f);  // the first two cycles paid
}

TEST_F(BenchTest, ASixtySecondCatchUpPaysTwelveCyclesAndMakesEleven) {
    Stock(100);
    workshop.SetRecipe(0, true);

    workshop.UpdateInSecond(60.0f);

    EXPECT_EQ(Held("Ingots"), 11.0f);
    EXPECT_EQ(Held("Metals"), 300.0f - 12 * 3.0f);
    EXPECT_EQ(Held("Coal"), 200.0f - 12 * 2.0f);
    EXPECT_EQ(workshop.SecondsPassed(), 5.0f);
    EXPECT_EQ(workshop.FrozenResources().GetResourceValue("Coal"), 2.0f);
}

TEST_F(BenchTest, StockForThreeCyclesMakesThreeAndDropsTheTimeLeftOver) {
    Stock(3);
    workshop.SetRecipe(0, true);
    workshop.UpdateInSecond(1.0f);  // pays the first cycle
    ASSERT_EQ(Held("Metals"), 6.0f);

    workshop.UpdateInSecond(3600.0f);

    EXPECT_EQ(Held("Ingots"), 3.0f);
    EXPECT_EQ(workshop.SecondsPassed(), 0.0f);
    EXPECT_TRUE(workshop.FrozenResources().Items().empty());
}

TEST_F(BenchTest, WithoutStockTheBenchWaitsAndPaysOnceItCan) {
    workshop.SetRecipe(0, true);
    workshop.UpdateInSecond(3.0f);
    EXPECT_EQ(workshop.SecondsPassed(), 0.0f);
    EXPECT_TRUE(workshop.FrozenResources().Items().empty());

    Stock(1);
    workshop.UpdateInSecond(3.0f);
    EXPECT_EQ(workshop.SecondsPassed(), 3.0f);
    EXPECT_EQ(Held("Metals"), 0.0f);
}

TEST_F(BenchTest, AnotherRecipeMidCycleRefundsThroughTheWalletAndRestarts) {
    Stock(2);
    workshop.SetRecipe(0, true);
    workshop.UpdateInSecond(2.0f);
    int changes = 0;
    Core::Subscription changed = workshop.WasUpdated.Subscribe([&] { ++changes; });
    WalletListener listener(world.wallet);

    workshop.SetRecipe(1, false);

    EXPECT_EQ(listener.heard,
              (Strings{"updated Ore", "added Metals 3", "updated Ore", "added Coal 2"}));
    EXPECT_EQ(workshop.RecipeId(), 1);
    EXPECT_FALSE(workshop.IsStarted());
    EXPECT_EQ(workshop.SecondsPassed(), 0.0f);
    EXPECT_TRUE(workshop.FrozenResources().Items().empty());
    EXPECT_EQ(changes, 1);
    ASSERT_NE(workshop.RecipeSettings(), nullptr);
    EXPECT_EQ(workshop.RecipeSettings()->ResultResourceId, "Computer");

    workshop.SetRecipe(1, true);  // the same recipe: nothing at all, not even the switch
    EXPECT_FALSE(workshop.IsStarted());
    EXPECT_EQ(changes, 1);

    workshop.SetRecipe(Bench::NO_RECIPE, true);
    EXPECT_FALSE(workshop.HasRecipe());
    EXPECT_EQ(workshop.RecipeSettings(), nullptr);
    EXPECT_EQ(changes, 2);
}

TEST_F(BenchTest, StoppingRefundsAndStartingAgainPaysAfresh) {
    Stock(2);
    workshop.SetRecipe(0, true);
    workshop.UpdateInSecond(4.0f);

    workshop.UpdatedStartStop(false);
    EXPECT_EQ(Held("Metals"), 6.0f);
    EXPECT_EQ(workshop.SecondsPassed(), 0.0f);
    workshop.UpdateInSecond(10.0f);  // stopped: nothing
    EXPECT_EQ(Held("Metals"), 6.0f);

    WalletListener listener(world.wallet);
    workshop.UpdatedStartStop(true);
    EXPECT_TRUE(listener.heard.empty()) << "nothing was paid, nothing to refund";
    workshop.UpdateInSecond(1.0f);
    EXPECT_EQ(Held("Metals"), 3.0f);
    EXPECT_EQ(workshop.SecondsPassed(), 1.0f);
}

TEST_F(BenchTest, TheAbilityMultiplierLengthensOnlyItsOwnKind) {
    world.wallet.AddResource("Ingots", 10.0f);
    world.wallet.AddResource("Organic", 10.0f);
    workshop.SetRecipe(1, true);  // Time 8
    recycler.SetRecipe(0, true);  // Time 6
    world.Save().UnlockedAbilities = {7};
    world.abilities.UpdateParameters();

    EXPECT_EQ(workshop.GetFullTime(), 10.0f);
    EXPECT_EQ(recycler.GetFullTime(), 6.0f);
    workshop.UpdateInSecond(5.0f);
    EXPECT_EQ(workshop.Progress(), 0.5f);

    world.Save().UnlockedAbilities = {8};
    world.abilities.UpdateParameters();
    EXPECT_EQ(workshop.GetFullTime(), 8.0f);
    EXPECT_EQ(recycler.GetFullTime(), 7.5f);
}

TEST_F(BenchTest, TheCraftingBoostShortensTheCycleTenfoldWhileItRuns) {
    Stock(10);
    workshop.SetRecipe(0, true);
    world.boosts.ActivateBoost(Settings::BoostType::CraftBoost, 0);
    world.boosts.CalculateActiveBoosts(world.clock.CurrentTime());
    EXPECT_EQ(workshop.GetFullTime(), 0.5f);

    workshop.UpdateInSecond(0.25f);
    workshop.UpdateInSecond(0.25f);
    EXPECT_EQ(Held("Ingots"), 0.0f);
    EXPECT_EQ(workshop.Progress(), 1.0f);
    workshop.UpdateInSecond(0.25f);
    EXPECT_EQ(Held("Ingots"), 1.0f);

    world.boosts.CalculateActiveBoosts(world.clock.CurrentTime() + 300);  // the boost is over
    EXPECT_EQ(workshop.GetFullTime(), 5.0f);
    EXPECT_EQ(workshop.Progress(), 0.05f);
}

TEST_F(BenchTest, ProgressIsTheCyclesShareClampedToOne) {
    Stock(1);
    workshop.SetRecipe(0, true);
    EXPECT_EQ(workshop.Progress(), 0.0f);
    workshop.UpdateInSecond(2.0f);
    EXPECT_FLOAT_EQ(workshop.Progress(), 0.4f);
    workshop.UpdateInSecond(3.0f);
    EXPECT_EQ(workshop.Progress(), 1.0f);
    EXPECT_EQ(Bench(0, 1).Progress(), 0.0f);
}

TEST_F(BenchTest, TheDiagnosticLineIsWrittenOnlyWhenDebugLinesAreOn) {
    Stock(2);
    workshop.SetRecipe(0, true);
    workshop.UpdateInSecond(1.0f);
    EXPECT_EQ(world.logLines.lines, (Strings{"Create player data"}));

    world.log.SetThreshold(Core::LogLevel::Debug);
    workshop.UpdateInSecond(0.5f);
    EXPECT_EQ(world.logLines.lines.back(), "_secondsPassed 1.5 5 5");
}

TEST_F(BenchTest, ALoadedBenchResolvesItsRecipeWhenBoundAndResumesMidCycle) {
    Bench loaded(0, 3);
    Data::Pocket::ItemMap paid;
    paid.TryAdd("Metals", 3.0f);
    paid.TryAdd("Coal", 2.0f);
    loaded.RestoreStoredMembers({0, 3, 0, std::move(paid), 4.5f, true});
    EXPECT_EQ(loaded.RecipeSettings(), nullptr);

    Bind(loaded);
    ASSERT_NE(loaded.RecipeSettings(), nullptr);
    loaded.UpdateInSecond(1.0f);

    EXPECT_EQ(Held("Ingots"), 1.0f);
    EXPECT_EQ(loaded.SecondsPassed(), 0.0f);  // no stock for the next cycle
}

TEST_F(BenchTest, ARecipeTheConfigurationLacksLeavesTheBenchIdle) {
    Stock(1);
    Bench stale(0, 0);
    stale.RestoreStoredMembers({0, 0, 42, {}, 1.0f, true});
    Bind(stale);
    stale.UpdateInSecond(10.0f);
    EXPECT_EQ(Held("Metals"), 3.0f);
    EXPECT_EQ(stale.GetFullTime(), 0.0f);
}

}  // namespace
