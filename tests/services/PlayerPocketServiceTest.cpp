// The wallet: what it announces and in which order, affordability at exact fractional
// holdings, all-or-nothing purchases, and the per-type count lists built by Init.
#include "services/PlayerPocketService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "services/EconomyWorld.h"

namespace {

using EconomyTest::EconomyWorld;
using EconomyTest::WalletListener;
using Services::PlayerPocketService;
using Settings::ResourceType;
using Strings = std::vector<std::string>;

// These tests drive the wallet through credits and purchases, then compare three views of it: the
// exact holdings, the whole-number list kept for each resource type, and the announcements a
// WalletListener writes down as text. Counts copies a type's list and turns the null returned for
// an unlisted type into an empty list, so both compare alike. Most tests start from a new game
// whose wallet already follows the pocket; the WalletInit tests load the record and call Init
// themselves to watch the lists being built.
std::vector<Data::ResourceDemand> Counts(const PlayerPocketService& wallet, ResourceType type) {
    const PlayerPocketService::DemandList* list = wallet.ResourcesWithCount(type);
    return list != nullptr ? *list : std::vector<Data::ResourceDemand>{};
}

class WalletTest : public testing::Test {
protected:
    void SetUp() override { world.StartNewGame(); }

    EconomyWorld world;
    // Bound to the wallet inside world, so world has to be declared first.
    PlayerPocketService& wallet = world.wallet;
};

TEST_F(WalletTest, ACreditRebuildsItsTypeBeforeAnnouncingTheIncome) {
    WalletListener listener(wallet);
    // The list is already rebuilt when the income is announced.
    std::vector<Data::ResourceDemand> seenAtIncome;
    // The token has to stay in a named variable: dropping it would end the subscription before the
    // credit happens. The captured list is declared earlier, so it outlives the probe.
    Core::Subscription probe = wallet.OnResourceAdded.Subscribe(
        [&](const std::string&, float) { seenAtIncome = Counts(wallet, ResourceType::Ore); });

    wallet.AddResource("Wood", 2.5f);

    // The update names the resource type, while the income names the id and the exact 2.5,
    // although the list shows 2.
    EXPECT_EQ(listener.heard, (Strings{"updated Ore", "added Wood 2.5"}));
    EXPECT_EQ(seenAtIncome, (std::vector<Data::ResourceDemand>{{"Wood", 2}}));
}

TEST_F(WalletTest, ZeroAndNegativeCreditsAreAnnouncedExactlyAsPassed) {
    WalletListener listener(wallet);
    wallet.AddResource("Coal", 0.0f);
    wallet.AddResource("Coal", -0.5f);

    EXPECT_EQ(listener.heard,
              (Strings{"updated Ore", "added Coal 0", "updated Ore", "added Coal -0.5"}));
    // The holding is 0 - 0.5 = -0.5, and its floor is -1.
    EXPECT_EQ(Counts(wallet, ResourceType::Ore), (std::vector<Data::ResourceDemand>{{"Coal", -1}}));
}

TEST_F(WalletTest, CountsAreRoundedTowardMinusInfinityAndAffordabilityUsesTheExactHolding) {
    struct Case {
        float held;
        int32_t listed;
        bool affordsFive;
    };
    // Rounding to nearest would list 4.99 as 5, and cutting off the fraction would list -0.5 as 0;
    // these rows tell floor apart from both.
    const Case cases[] = {{4.99f, 4, false},
                          {5.0f, 5, true},
                          {2.99f, 2, false},
                          {-0.5f, -1, false},
                          {0.0f, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "holding " << c.held);
        // A new world for each case keeps one row's credit from adding to the next row's holding.
        EconomyWorld fresh;
        fresh.StartNewGame();
        fresh.wallet.AddResource("Metals", c.held);
        EXPECT_EQ(Counts(fresh.wallet, ResourceType::Ore),
                  (std::vector<Data::ResourceDemand>{{"Metals", c.listed}}));
        EXPECT_EQ(fresh.wallet.CanBuy(Data::ResourceDemand{"Metals", 5}), c.affordsFive);
    }
}

TEST_F(WalletTest, AnAbsentIdHoldsNothingAndADemandOfNothingIsAlwaysAffordable) {
    EXPECT_EQ(wallet.GetResource("Mutant"), 0.0f);
    EXPECT_TRUE(wallet.CanBuy(Data::ResourceDemand{"Mutant", 0}));
    EXPECT_FALSE(wallet.CanBuy(Data::ResourceDemand{"Mutant", 1}));
}

TEST_F(WalletTest, ADebitIsAnnouncedAsAnUpdateButNeverAsIncome) {
    wallet.AddResource("Wood", 10.0f);
    // Subscribing after the credit leaves only the debit's announcements in the listener.
    WalletListener listener(wallet);

    EXPECT_TRUE(wallet.TryBuy(Data::ResourceDemand{"Wood", 10}));

    EXPECT_EQ(listener.heard, (Strings{"updated Ore"}));
    EXPECT_EQ(wallet.GetResource("Wood"), 0.0f);
    // Spent to nothing, the id stays listed with count 0.
    EXPECT_EQ(Counts(wallet, ResourceType::Ore), (std::vector<Data::ResourceDemand>{{"Wood", 0}}));
}

TEST_F(WalletTest, AListIsBoughtWholeOrNotAtAll) {
    struct Case {
        const char* name;
        std::vector<Data::ResourceDemand> price;
        bool bought;
        float woodAfter;
        float coalAfter;
        Strings heard;
    };
    // Every row starts with 5 Wood and 2 Coal. A bought list raises one update per entry, even
    // when both entries share a type or an id; a refused or empty list raises none. In the
    // repeated row each 4 passes against 5, and spending both gives 5 - 8 = -3.
    const Case cases[] = {
        {"affordable",
         {{"Wood", 3}, {"Coal", 2}},
         true,
         2.0f,
         0.0f,
         {"updated Ore", "updated Ore"}},
        {"second entry too dear", {{"Wood", 3}, {"Coal", 3}}, false, 5.0f, 2.0f, {}},
        {"first entry too dear", {{"Wood", 6}, {"Coal", 1}}, false, 5.0f, 2.0f, {}},
        // Each entry is tested alone against the holding, then both are spent.
        {"one id twice",
         {{"Wood", 4}, {"Wood", 4}},
         true,
         -3.0f,
         2.0f,
         {"updated Ore", "updated Ore"}},
        {"empty", {}, true, 5.0f, 2.0f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EconomyWorld fresh;
        fresh.StartNewGame();
        fresh.wallet.AddResource("Wood", 5.0f);
        fresh.wallet.AddResource("Coal", 2.0f);
        WalletListener listener(fresh.wallet);

        // Asking first also shows that CanBuy spends and announces nothing, since the holdings and
        // the listener are compared only after both calls.
        EXPECT_EQ(fresh.wallet.CanBuy(c.price), c.bought);
        EXPECT_EQ(fresh.wallet.TryBuy(c.price), c.bought);

        EXPECT_EQ(fresh.wallet.GetResource("Wood"), c.woodAfter);
        EXPECT_EQ(fresh.wallet.GetResource("Coal"), c.coalAfter);
        EXPECT_EQ(listener.heard, c.heard);
    }
}

TEST_F(WalletTest, AnAbsentListIsNeverAffordable) {
    WalletListener listener(wallet);
    // The cast selects the overload taking a pointer. A null list is refused, whereas an empty one
    // counts as bought.
    EXPECT_FALSE(wallet.CanBuy(static_cast<const PlayerPocketService::DemandList*>(nullptr)));
    EXPECT_FALSE(wallet.TryBuy(static_cast<const PlayerPocketService::DemandList*>(nullptr)));
    EXPECT_TRUE(listener.heard.empty());
}

TEST_F(WalletTest, ARefusedSinglePurchaseChangesNothing) {
    WalletListener listener(wallet);
    // A new game holds 100 Soft, so 101 is the smallest whole price that must be refused.
    EXPECT_FALSE(wallet.TryBuy(Data::ResourceDemand{"Soft", 101}));
    EXPECT_EQ(wallet.GetResource("Soft"), 100.0f);
    EXPECT_TRUE(listener.heard.empty());
}

TEST_F(WalletTest, ListsKeepFirstSeenOrderAndTheSameObjectAcrossRebuilds) {
    wallet.AddResource("Metals", 1.0f);
    const PlayerPocketService::DemandList* ores = wallet.ResourcesWithCount(ResourceType::Ore);
    ASSERT_NE(ores, nullptr);

    wallet.AddResource("Wood", 2.0f);
    wallet.AddResource("Ingots", 3.0f);  // a new type's list must not move the others
    wallet.AddResource("Metals", 1.5f);

    // Callers may hold on to the pointer: later credits change the list it points to, and neither
    // a rebuild nor a new type gives Ore another list object. Metals goes from 1 to 2.5, is listed
    // as 2 and keeps its place ahead of Wood.
    EXPECT_EQ(wallet.ResourcesWithCount(ResourceType::Ore), ores);
    EXPECT_EQ(*ores, (std::vector<Data::ResourceDemand>{{"Metals", 2}, {"Wood", 2}}));
    EXPECT_EQ(Counts(wallet, ResourceType::Alloy),
              (std::vector<Data::ResourceDemand>{{"Ingots", 3}}));
}

TEST_F(WalletTest, AfterAnyRunOfChangesEveryListMatchesTheHoldingsInFirstSeenOrder) {
    const std::vector<std::string> ids = {"Wood", "Ingots", "Coal", "Hard", "Computer", "Metals"};
    // The fixed seed makes a failing run repeatable with the same standard library.
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> pick(0, ids.size() - 1);
    std::uniform_real_distribution<float> amount(-3.0f, 5.0f);
    // The new game's pocket already contains Soft, so it precedes every id the loop brings in.
    std::vector<std::string> firstSeen = {"Soft"};
    for (int change = 0; change < 400; ++change) {
        const std::string& id = ids[pick(random)];
        // Every third change, starting with the first, tries to buy 2; the others credit between
        // -3 and 5. The comma expression makes a credit count as a change whatever its amount,
        // while a refused purchase does not, because it must not add the id to any list.
        const bool changed = change % 3 == 0 ? wallet.TryBuy(Data::ResourceDemand{id, 2})
                                             : (wallet.AddResource(id, amount(random)), true);
        if (changed && std::find(firstSeen.begin(), firstSeen.end(), id) == firstSeen.end()) {
            firstSeen.push_back(id);
        }
    }
    for (const ResourceType type : wallet.ListedTypes()) {
        SCOPED_TRACE(Settings::ToName(type));
        std::vector<Data::ResourceDemand> expected;
        for (const std::string& id : firstSeen) {
            if (world.settings.GetResource(id).ResourceType == type) {
                // The expected count is worked out from the holding itself, so an update missed
                // anywhere in the 400 changes would show here.
                expected.push_back({id, static_cast<int32_t>(std::floor(wallet.GetResource(id)))});
            }
        }
        EXPECT_EQ(Counts(wallet, type), expected);
    }
    // Soft and Hard share None, Wood, Coal and Metals share Ore, Ingots is Alloy, and Computer
    // brings the fourth type. The check also keeps the loop above from passing on too few lists.
    EXPECT_EQ(wallet.ListedTypes().size(), 4u);
}

TEST(WalletInit, RaisesOneUpdatePerTypeInTheOrderThePocketMeetsThem) {
    EconomyWorld world;
    bool isFirstLaunch = false;
    world.saves.LoadPlayerData(isFirstLaunch);  // "Soft" first
    // Filling the pocket directly, before Init, bypasses the wallet, so no list exists until Init
    // builds them all.
    Data::Pocket& pocket = world.Save().PlayerPocket;
    pocket.AddResource("Ingots", 1.0f);
    pocket.AddResource("Wood", 7.9f);
    pocket.AddResource("Coal", 2.0f);
    pocket.AddResource("Hard", 3.0f);
    WalletListener listener(world.wallet);
    EXPECT_EQ(world.wallet.ResourcesWithCount(ResourceType::None), nullptr);

    world.wallet.Init();

    // Soft, Ingots and Wood each bring in a new type, in that order. Coal and Hard join lists
    // already begun and raise no further update.
    EXPECT_EQ(listener.heard, (Strings{"updated None", "updated Alloy", "updated Ore"}));
    EXPECT_EQ(Counts(world.wallet, ResourceType::None),
              (std::vector<Data::ResourceDemand>{{"Soft", 100}, {"Hard", 3}}));
    EXPECT_EQ(Counts(world.wallet, ResourceType::Ore),
              (std::vector<Data::ResourceDemand>{{"Wood", 7}, {"Coal", 2}}));
}

TEST(WalletInit, FollowsThePocketOnlyBetweenInitAndDispose) {
    EconomyWorld world;
    bool isFirstLaunch = false;
    world.saves.LoadPlayerData(isFirstLaunch);
    WalletListener listener(world.wallet);

    world.wallet.AddResource("Wood", 1.0f);  // before Init: income, but no lists yet
    world.wallet.Init();
    world.wallet.Dispose();
    // Forgets the income from before Init and the update raised by Init, leaving only what happens
    // after Dispose.
    listener.heard.clear();
    world.wallet.AddResource("Wood", 1.0f);

    EXPECT_EQ(listener.heard, (Strings{"added Wood 1"}));
    // Dispose leaves the list as it last stood, at 1, while GetResource still reads the pocket and
    // sees 2.
    EXPECT_EQ(Counts(world.wallet, ResourceType::Ore),
              (std::vector<Data::ResourceDemand>{{"Wood", 1}}));
    EXPECT_EQ(world.wallet.GetResource("Wood"), 2.0f);
}

TEST(WalletWithoutRecord, HoldsNothingAndBuysNothing) {
    EconomyWorld world;
    // No record was loaded here. Even a demand of 0 and an empty list are refused, though both are
    // affordable once a record exists.
    EXPECT_EQ(world.wallet.GetResource("Soft"), 0.0f);
    EXPECT_FALSE(world.wallet.CanBuy(Data::ResourceDemand{"Soft", 0}));
    EXPECT_FALSE(world.wallet.TryBuy(PlayerPocketService::DemandList{}));
    world.wallet.AddResource("Soft", 5.0f);  // nowhere to put it: a no-op, not a crash
}

}  // namespace
