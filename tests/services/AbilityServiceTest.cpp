// Research: the order of its announcements, what an already researched or unknown ability
// does, and the five multipliers taken from the record.
#include "services/AbilityService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/EconomyWorld.h"

namespace {

using EconomyTest::EconomyWorld;
using Strings = std::vector<std::string>;

// Expected values are written as bare lists, so the field order is part of every case: speed,
// cargo, mining, workshop, recycling.
struct Multipliers {
    float shipSpeed, shipCargo, miningRate, workshop, recycling;
    // Compares the floats exactly, which is sound here because 1 and 1.25 both have exact binary
    // forms.
    bool operator==(const Multipliers&) const = default;
};

// The list fills the fields by position, so its order must stay that of the struct.
Multipliers Read(const Services::AbilityService& a) {
    return {a.ShipSpeedMultiplier(), a.ShipCargoMultiplier(), a.MiningRateMultiplier(),
            a.WorkshopMultiplier(), a.RecyclingMultiplier()};
}

// The fixture tree: 1 (10 Wood), 6 (20 Metals and 5 Coal), 5 (free), 3 (15 Minerals).
class AbilityServiceTest : public testing::Test {
protected:
    // The game starts before the handlers subscribe, so whatever the start announces is not in the
    // heard list.
    void SetUp() override {
        world.StartNewGame();
        // Each handler writes down the state it sees while it runs, so one comparison checks both
        // the order of the events and what was already true during them.
        updated = world.abilities.OnAbilitiesUpdated.Subscribe([this] {
            heard.push_back("updated, has 6: " + std::to_string(world.abilities.HasAbility(6)));
        });
        // std::to_string prints a bool as 1 or 0 and a float with six decimals, hence "x1.000000"
        // in the expected text.
        added = world.abilities.OnAddedAbility.Subscribe([this](int id) {
            heard.push_back("added " + std::to_string(id) +
                            ", has it: " + std::to_string(world.abilities.HasAbility(id)) +
                            ", mining x" + std::to_string(world.abilities.MiningRateMultiplier()));
        });
    }

    EconomyWorld world;
    Strings heard;
    // Declared last and so destroyed first, before the world and the list that the handlers use.
    Core::Subscription updated;
    Core::Subscription added;
};

// Exactly 20 Metals meet a price of 20, and the sixth Coal shows that the price is taken, not the
// whole stock: 6 - 5 = 1.
TEST_F(AbilityServiceTest, ResearchSpendsThePriceThenAnnouncesItInOrder) {
    world.wallet.AddResource("Metals", 20.0f);
    world.wallet.AddResource("Coal", 6.0f);
    ASSERT_TRUE(world.abilities.CanBuy(6));

    EXPECT_TRUE(world.abilities.TryBuyAbility(6));

    EXPECT_EQ(heard, (Strings{"updated, has 6: 1", "added 6, has it: 1, mining x1.000000"}));
    EXPECT_EQ(world.abilities.UnlockedAbilities(), (std::vector<std::int32_t>{6}));
    EXPECT_EQ(world.wallet.GetResource("Metals"), 0.0f);
    EXPECT_EQ(world.wallet.GetResource("Coal"), 1.0f);
}

TEST_F(AbilityServiceTest, TheMultipliersChangeOnlyAfterTheAnnouncements) {
    // The fixture tree has no ability 9, the one that raises mining, so this test swaps in its own
    // tree before the world is built from it.
    Settings::MemoryAssetSource assets = EconomyTest::FixtureAssets();
    assets.Set("AbilitiesTree", R"({"Abilities": [
        {"Id": 1, "Name": "Deep Scanner", "Description": "", "Sprite": "ability_deep_scanner",
         "Price": []},
        {"Id": 6, "Name": "Workshop", "Description": "", "Sprite": "ability_workshop", "Price": []},
        {"Id": 9, "Name": "Drills", "Description": "", "Sprite": "ability_drills", "Price": []}]})");
    EconomyWorld other(assets);
    other.StartNewGame();
    std::vector<float> miningDuringEvent;
    Core::Subscription probe = other.abilities.OnAddedAbility.Subscribe(
        [&](int) { miningDuringEvent.push_back(other.abilities.MiningRateMultiplier()); });

    EXPECT_TRUE(other.abilities.TryBuyAbility(9));  // an empty price: affordable, free

    // The handler still reads 1.0; the 1.25 is there once TryBuyAbility has returned.
    EXPECT_EQ(miningDuringEvent, (std::vector<float>{1.0f}));
    EXPECT_EQ(other.abilities.MiningRateMultiplier(), 1.25f);
    EXPECT_EQ(other.wallet.GetResource("Soft"), 100.0f);
}

TEST_F(AbilityServiceTest, AResearchedAbilityIsTrueAtOnceWithoutSpendingOrAnnouncing) {
    EXPECT_TRUE(world.abilities.TryBuyAbility(5));
    // Drops the announcements of the first purchase, so anything heard later comes from the
    // repeat.
    heard.clear();

    EXPECT_TRUE(world.abilities.TryBuyAbility(5));

    EXPECT_TRUE(heard.empty());
    // A single 5: the repeat adds no second entry to the record.
    EXPECT_EQ(world.abilities.UnlockedAbilities(), (std::vector<std::int32_t>{5}));
}

TEST_F(AbilityServiceTest, AnUnaffordableOrUnknownAbilityFailsWithoutChangingAnything) {
    world.wallet.AddResource("Metals", 20.0f);  // but only 0 of 5 Coal
    struct Case {
        int id;
    };
    // 6 is in the tree but short of Coal, 42 is not in the tree at all; both must give false.
    for (const Case c : {Case{6}, Case{42}}) {
        SCOPED_TRACE(testing::Message() << "ability " << c.id);
        EXPECT_FALSE(world.abilities.CanBuy(c.id));
        EXPECT_FALSE(world.abilities.TryBuyAbility(c.id));
    }
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(world.abilities.UnlockedAbilities().empty());
    // The Metals alone would have covered their part of the price, so this catches a purchase that
    // spends one resource before finding the next one short.
    EXPECT_EQ(world.wallet.GetResource("Metals"), 20.0f);
}

TEST(AbilityMultipliers, FollowTheRecordWhenItLoads) {
    EconomyWorld world;
    // No game has been started or loaded here, so the queries must cope without a record and the
    // multipliers stay at 1.
    EXPECT_FALSE(world.abilities.HasAbility(9)) << "no record yet";
    EXPECT_EQ(Read(world.abilities), (Multipliers{1, 1, 1, 1, 1}));
    world.storage.Store(*Entities::GlobalSave::CreateNewGame());
    // The stored record is edited through a copy and stored again; the service sees the abilities
    // only when the save is loaded.
    auto stored = Services::MemorySaveStorage::CopyStoredMembers(*world.storage.Stored());
    stored->UnlockedAbilities = {9, 11};
    world.storage.Store(*stored);

    bool isFirstLaunch = true;
    world.saves.LoadPlayerData(isFirstLaunch);

    // Loading alone brings the multipliers up to date, with no call to UpdateParameters from the
    // test.
    EXPECT_EQ(Read(world.abilities), (Multipliers{1.25f, 1, 1.25f, 1, 1}));
    struct Case {
        std::vector<std::int32_t> researched;
        Multipliers expected;
    };
    // The cases share one world, so each also checks that the previous bonuses go back to 1: {10}
    // must undo the speed and mining left by {9, 11}.
    const Case cases[] = {{{10}, {1, 1.25f, 1, 1, 1}},
                          {{7, 8}, {1, 1, 1, 1.25f, 1.25f}},
                          {{3, 5, 6}, {1, 1, 1, 1, 1}}};
    for (const Case& c : cases) {
        world.Save().UnlockedAbilities = c.researched;
        // Writing to the record directly announces nothing, so the recalculation has to be asked
        // for.
        world.abilities.UpdateParameters();
        EXPECT_EQ(Read(world.abilities), c.expected);
    }
}

}  // namespace
