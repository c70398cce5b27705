// A bench over time: paying a cycle's inputs, completing cycles strictly after their
// duration, the catch-up that settles many cycles at once as cycle-by-cycle payment would,
// refunds on every change of recipe or switch, and the duration that abilities lengthen and
// the crafting boost shortens.
#include "entities/Bench.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "services/EconomyWorld.h"
#include "services/RecipeFixture.h"
#include "settings/AbilityIds.h"

namespace {

using EconomyTest::EconomyWorld;
using EconomyTest::WalletListener;
using Entities::Bench;
using Strings = std::vector<std::string>;

// Runs a workshop and a recycler bench against one in-memory economy world and checks what each
// update does to the wallet, the bench's time and its paid inputs. A started bench first takes its
// recipe's inputs from the wallet, then gathers seconds, and delivers one product once the seconds
// exceed the duration. Benches must be bound to the world's services before they can look up a
// recipe. The last test plays random economies twice, once through the bench and once through a
// plain cycle-by-cycle model, and compares the two end states bit for bit.
class BenchTest : public testing::Test {
protected:
    void SetUp() override {
        world.StartNewGame();
        Bind(workshop);
        Bind(recycler);
    }

    // Also used for benches restored from stored members, whose recipe stays unresolved until this
    // call hands them the recipe list.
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

// Completion needs the time to exceed the duration, not merely reach it. The first update pays 3
// of the 30 Metals; the sixth brings the time to 6 > 5, makes one ingot, leaves 6 - 5 = 1 s and
// pays the second cycle, so 30 - 6 = 24 Metals remain.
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

// Sixty seconds hold twelve 5 s cycles, but after eleven the remaining time is exactly 5, which
// does not exceed the duration. The twelfth is therefore paid and still running.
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

// Once the inputs run out the leftover time is discarded, so a long absence cannot be saved up and
// spent when stock arrives later.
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

// Time does not accumulate while the inputs are unpaid: the first 3 s are lost, and the second 3 s
// count in full because payment comes first within the same update.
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
    // Attached after the first cycle was paid, so it hears only the refund.
    WalletListener listener(world.wallet);

    workshop.SetRecipe(1, false);

    // The refund follows the order of the recipe's demands, one pair of wallet events per
    // resource.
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

// Stopping returns the 3 paid Metals, so 3 held become 6 again, and the 4 s of progress are lost.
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
    // Payment happens in the update, not when the switch is turned on, and this second already
    // counts towards the new cycle.
    workshop.UpdateInSecond(1.0f);
    EXPECT_EQ(Held("Metals"), 3.0f);
    EXPECT_EQ(workshop.SecondsPassed(), 1.0f);
}

// Each ability multiplies the duration by 1.25 for one bench kind: 8 s becomes 10 s for the
// workshop, 6 s becomes 7.5 s for the recycler.
TEST_F(BenchTest, TheAbilityMultiplierLengthensOnlyItsOwnKind) {
    world.wallet.AddResource("Ingots", 10.0f);
    world.wallet.AddResource("Organic", 10.0f);
    workshop.SetRecipe(1, true);  // Time 8
    recycler.SetRecipe(0, true);  // Time 6
    world.Save().UnlockedAbilities = {7};
    // The multipliers follow the save's ability list only after this call, so it has to come after
    // the assignment.
    world.abilities.UpdateParameters();

    EXPECT_EQ(workshop.GetFullTime(), 10.0f);
    EXPECT_EQ(recycler.GetFullTime(), 6.0f);
    workshop.UpdateInSecond(5.0f);
    EXPECT_EQ(workshop.Progress(), 0.5f);

    // The assignment replaces the list, so ability 7 no longer applies and the workshop falls back
    // to 8 s.
    world.Save().UnlockedAbilities = {8};
    world.abilities.UpdateParameters();
    EXPECT_EQ(workshop.GetFullTime(), 8.0f);
    EXPECT_EQ(recycler.GetFullTime(), 7.5f);
}

// The duration drops from 5 s to 0.5 s. Steps of 0.25 are exact in binary, so two of them equal
// the duration precisely and the cycle stays open until the third.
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

    // The duration is worked out from the boosts now active, while the gathered time stays as it
    // is: the 0.25 s left over is now 0.25 / 5 = 0.05 of a cycle.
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
    // Exactly 1 can be seen because a cycle ends only past its duration, so at 5 of 5 s it is full
    // but not yet delivered.
    EXPECT_EQ(workshop.Progress(), 1.0f);
    // A bench without a recipe has no duration to divide by and reports zero.
    EXPECT_EQ(Bench(0, 1).Progress(), 0.0f);
}

TEST_F(BenchTest, TheDiagnosticLineIsWrittenOnlyWhenDebugLinesAreOn) {
    Stock(2);
    workshop.SetRecipe(0, true);
    workshop.UpdateInSecond(1.0f);
    EXPECT_EQ(world.logLines.lines, (Strings{"Create player data"}));

    // The earlier update left no line because the threshold was still above Debug; the next line
    // shows 1 + 0.5 = 1.5 s gathered.
    world.log.SetThreshold(Core::LogLevel::Debug);
    workshop.UpdateInSecond(0.5f);
    EXPECT_EQ(world.logLines.lines.back(), "_secondsPassed 1.5 5 5");
}

// The wallet is empty, so the ingot can only come from the restored inputs counting as already
// paid: 4.5 + 1 = 5.5 s exceeds 5. The next cycle cannot be paid, which drops the 0.5 s left over.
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

// Recipe 42 is not in the fixture, so binding finds nothing; the bench then takes no stock even
// though it is marked as started.
TEST_F(BenchTest, ARecipeTheConfigurationLacksLeavesTheBenchIdle) {
    Stock(1);
    Bench stale(0, 0);
    stale.RestoreStoredMembers({0, 0, 42, {}, 1.0f, true});
    Bind(stale);
    stale.UpdateInSecond(10.0f);
    EXPECT_EQ(Held("Metals"), 3.0f);
    EXPECT_EQ(stale.GetFullTime(), 0.0f);
}

// The rule a long update must match: complete a cycle, credit its product, pay the next,
// one cycle at a time through the wallet (steps 5 to 7 of the bench's update).
struct CycleByCycle {
    // Must be a different world from the bench's own, since both sides spend from their wallets.
    EconomyWorld& world;
    // Refers to the settings the bench resolved, so the bench's world has to outlive this model.
    const Settings::RecipeSettings& recipe;
    float secondsPassed = 0.0f;
    // Stays false for a recipe without demands, matching a bench whose paid inputs are empty.
    bool paid = false;

    // A failed purchase leaves the paid flag untouched, so callers clear it before paying for a
    // following cycle.
    bool Pay() {
        if (!world.wallet.TryBuy(recipe.Demands)) {
            return false;
        }
        paid = !recipe.Demands.empty();
        return true;
    }
    // Expects a duration above zero, otherwise the loop would never end. With 4 s gathered, a
    // duration of 5 and an update of 7 s, it makes two products and keeps 1 s, provided the stock
    // lasts.
    void Update(float seconds, float full) {
        // A recipe without demands comes through here on every update, and its purchase costs
        // nothing.
        if (!paid && !Pay()) {
            secondsPassed = 0.0f;
            return;
        }
        secondsPassed += seconds;
        while (secondsPassed > full) {
            // Subtracting one duration at a time rounds at each step, and those roundings are part
            // of the result: a single division or multiplication could end on different bits.
            secondsPassed -= full;
            world.wallet.AddResource(recipe.ResultResourceId, Bench::PRODUCT_PER_CYCLE);
            paid = false;
            if (!Pay()) {
                secondsPassed = 0.0f;
                break;
            }
        }
    }
};

// Comparing bit patterns tells 0.0 from -0.0, which an ordinary comparison of doubles treats as
// equal.
std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

// Random recipes (up to three inputs), holdings
// (absent, fractional, short after a few cycles, far past a float's range), cycle lengths that
// abilities and the crafting boost make fractional, and spans of up to two hours: one long
// update leaves every holding, the bench's time and paid inputs bit for bit as cycle-by-cycle
// payment does, announces the same total per resource, and announces each resource once.
TEST(BenchCatchUp, OneLongUpdateEndsExactlyAsCycleByCyclePayment) {
    const std::string ids[] = {"Metals", "Coal", "Organic", "Ingots", "Wood"};
    // The fixed seed repeats the same rounds on each run with the same standard library, so a
    // failing round number can be traced again.
    std::mt19937 random(31);
    // Both ends are included, so pick(0, 3) has four outcomes.
    auto pick = [&random](int from, int to) {
        return std::uniform_int_distribution<int>(from, to)(random);
    };
    auto uniform = [&random](double from, double to) {
        return std::uniform_real_distribution<double>(from, to)(random);
    };
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        std::string demands;
        std::vector<std::string> inputs(std::begin(ids), std::end(ids));
        std::shuffle(inputs.begin(), inputs.end(), random);
        // Taken before the list is cut to at most three of its five names, so the product is never
        // one of its own inputs.
        const std::string product = inputs.back();
        inputs.resize(static_cast<std::size_t>(pick(0, 3)));
        for (const std::string& input : inputs) {
            demands += fmt::format("{}{{\"Id\": \"{}\", \"Value\": {}}}",
                                   demands.empty() ? "" : ",", input, pick(1, 6));
        }
        Settings::MemoryAssetSource assets = EconomyTest::FixtureAssets();
        assets.Set("RecipeList",
                   fmt::format(R"({{"FirstBenchRecipes": [{{"Id": 0, "ResultResourceId": "{}",
                      "Weight": 0, "Time": {}, "Demands": [{}]}}], "SecondBenchRecipes": []}})",
                               product, pick(1, 15), demands));
        // Two separate worlds from the same assets, so that neither side's payments touch the
        // other's stock.
        EconomyWorld settled{assets};
        EconomyWorld stepped{assets};
        // Drawn once outside the loop over the worlds, so both get the same ability and boost.
        const bool research = pick(0, 1) == 1;
        const bool boost = pick(0, 3) == 0;
        for (EconomyWorld* world : {&settled, &stepped}) {
            world->StartNewGame();
            if (research) {
                world->Save().UnlockedAbilities = {Settings::AbilityIds::WORKSHOP_MULTIPLIER};
                world->abilities.UpdateParameters();
            }
            if (boost) {
                world->boosts.ActivateBoost(Settings::BoostType::CraftBoost, 0);
                world->boosts.CalculateActiveBoosts(world->clock.CurrentTime());
            }
        }
        for (const std::string& id : ids) {
            // Kind 0 leaves the resource absent, 1 gives a fractional amount, 2 a huge one and 3 a
            // whole number up to 60, which may be zero yet still present.
            const int kind = pick(0, 3);
            const double amount = kind == 1   ? uniform(0.0, 40.0)
                                  : kind == 2 ? uniform(1e6, 1e9)
                                              : static_cast<double>(pick(0, 60));
            if (kind != 0) {
                // Written straight into the pockets as doubles, without going through the wallet.
                settled.Save().PlayerPocket.AddResource(id, amount);
                stepped.Save().PlayerPocket.AddResource(id, amount);
            }
        }

        Bench bench(0, 0);
        bench.SetSettings(settled.wallet, settled.recipes, settled.abilities, settled.boosts);
        bench.SetRecipe(0, true);
        CycleByCycle rule{stepped, *bench.RecipeSettings()};
        const float full = bench.GetFullTime();
        const auto start = static_cast<float>(uniform(0.0, 3.0));
        const auto span = static_cast<float>(uniform(0.0, 7200.0));
        // A short first update usually leaves both sides in mid-cycle, so the long one has to
        // continue from existing time and paid inputs. With a short boosted duration it may
        // already complete cycles.
        bench.UpdateInSecond(start);
        rule.Update(start, full);

        std::map<std::string, double> announced;
        std::map<std::string, int> announcements;
        std::map<std::string, double> expected;
        // Subscribed after the first update, so the totals cover the long update alone.
        Core::Subscription heard =
            settled.wallet.OnResourceAdded.Subscribe([&](const std::string& id, float amount) {
                announced[id] += amount;
                ++announcements[id];
            });
        Core::Subscription reference = stepped.wallet.OnResourceAdded.Subscribe(
            [&](const std::string& id, float amount) { expected[id] += amount; });
        bench.UpdateInSecond(span);
        rule.Update(span, full);

        // Comparing the whole maps also fails if one side announces a resource that the other does
        // not mention.
        EXPECT_EQ(announced, expected);
        for (const auto& [id, count] : announcements) {
            EXPECT_EQ(count, 1) << id;
        }
        EXPECT_EQ(std::bit_cast<std::uint32_t>(bench.SecondsPassed()),
                  std::bit_cast<std::uint32_t>(rule.secondsPassed));
        EXPECT_EQ(!bench.FrozenResources().Items().empty(), rule.paid);
        const auto& held = settled.Save().PlayerPocket.Items();
        const auto& want = stepped.Save().PlayerPocket.Items();
        // Stops here on a size mismatch, because the loop below uses one index for both pockets.
        ASSERT_EQ(held.size(), want.size());
        for (std::size_t i = 0; i < held.size(); ++i) {
            // Entries are compared by position, so the order of the resources has to agree as well
            // as the amounts.
            const auto& [id, amount] = *(held.begin() + static_cast<std::ptrdiff_t>(i));
            const auto& [wantId, wantAmount] = *(want.begin() + static_cast<std::ptrdiff_t>(i));
            EXPECT_EQ(id, wantId);
            EXPECT_EQ(Bits(amount), Bits(wantAmount)) << id << " " << amount << " " << wantAmount;
        }
    }
}

}  // namespace
