// A planet over time: mining split by weight, the ship loading once per trip past half-way,
// delivering on its return, whole trips settled directly, and the rates that abilities and
// boosts multiply.
#include "entities/Planet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/EconomyWorld.h"

namespace {

using EconomyTest::EconomyWorld;
using EconomyTest::WalletListener;
using Entities::Planet;
using Strings = std::vector<std::string>;

// Drives two fixture planets through mining, loading and delivery, and checks the planet's stock,
// the ship's cargo and the shared wallet. Trip progress runs from 0 to 1: past 0.5 the ship takes
// cargo from the planet's stock, and past 1 it hands that cargo to the wallet and starts over with
// the remainder. Tests bind a planet to the world's services first, then usually place it mid-trip
// with a chosen stock. Some advance it through the timed update, others call the mining or the
// ship step alone to keep the arithmetic free of the other.
constexpr float FRAME = 1.0f / 60.0f;

Data::Pocket::ItemMap Items(const std::vector<std::pair<std::string, float>>& entries) {
    Data::Pocket::ItemMap items;
    for (const auto& [id, amount] : entries) {
        items.TryAdd(id, amount);
    }
    return items;
}

// Keeps the pocket's own order and lists entries with a zero amount too, so it shows the order in
// which resources were mined or loaded.
Strings Ids(const Data::Pocket& pocket) {
    Strings ids;
    for (const auto& [id, amount] : pocket.Items()) {
        ids.push_back(id);
    }
    return ids;
}

// Planet 0 of the fixture: Distance 10, Wood (weight 1) and Coal (weight 3), equal catalogue
// weights. Planet 1: Distance 15.5, Metals 2, Organic 2, Minerals 1; its ship loads Minerals
// (catalogue 30) before Metals and Organic (20 each).
class PlanetTest : public testing::Test {
protected:
    void SetUp() override { world.StartNewGame(); }

    // Opens the planet after configuring it, since a closed one neither mines nor flies. Calling
    // it again for the same id returns the same planet with its state kept.
    Planet& Bind(int id) {
        Planet& planet = id == 0 ? planet0 : planet1;
        planet.SetSettings(world.settings.Planets().GetPlanet(id), world.wallet, world.abilities,
                           world.boosts);
        planet.OpenPlanet();
        return planet;
    }

    // Puts the planet mid-trip with the given stock and cargo.
    void Place(Planet& planet, float progress, Data::Pocket::ItemMap stock,
               Data::Pocket::ItemMap cargo = {}) {
        // Starts from the current members because restoring replaces the whole state; this keeps
        // the levels and the open flag set earlier.
        Planet::StoredMembers stored = planet.GetStoredMembers();
        stored.Progress = progress;
        stored.PlanetPocket = std::move(stock);
        stored.SpaceShipPocket = std::move(cargo);
        planet.RestoreStoredMembers(std::move(stored));
    }

    float Held(const std::string& id) const { return world.wallet.GetResource(id); }

    EconomyWorld world;
    Planet planet0;
    Planet planet1;
};

// A full trip is twice the distance at speed 1, so 20 s. Frame 600 brings progress to about one
// half, which is not past it; frame 601 loads, and frame 1201 brings the ship home.
TEST_F(PlanetTest, ADistanceTenShipLoadsJustAfterTenSecondsAndDeliversJustAfterTwenty) {
    Planet& planet = Bind(0);
    for (int frame = 1; frame <= 600; ++frame) {
        planet.UpdateInSecond(FRAME);
    }
    EXPECT_TRUE(planet.SpaceShipPocket().Items().empty()) << "not past half-way at 10 s";

    planet.UpdateInSecond(FRAME);  // 10 s and one frame
    ASSERT_EQ(Ids(planet.SpaceShipPocket()), (Strings{"Wood", "Coal"}));
    const float loaded = planet.SpaceShipPocket().GetResourceValue("Wood") +
                         planet.SpaceShipPocket().GetResourceValue("Coal");
    // Mining yields 0.25 units a second, so about 2.504 units are on board. The tolerance allows
    // for rounding over 601 small additions.
    EXPECT_NEAR(loaded, 0.25f * 601 * FRAME, 1e-4f);  // all of it: less than a cargo of 5

    for (int frame = 602; frame <= 1200; ++frame) {
        planet.UpdateInSecond(FRAME);
    }
    EXPECT_EQ(Held("Wood") + Held("Coal"), 0.0f) << "not home at 20 s";

    planet.UpdateInSecond(FRAME);  // 20 s and one frame
    EXPECT_FLOAT_EQ(Held("Wood") + Held("Coal"), loaded);
    EXPECT_TRUE(planet.SpaceShipPocket().Items().empty());
    EXPECT_LT(planet.Progress(), 0.01f);
}

// 0.2 + 2.5 = 2.7 gives two whole trips and a progress of 0.7. The trips move 10 of the 12 Wood
// straight to the wallet; being past half-way, the ship then loads the last 2 Wood and 3 of the 20
// Coal.
TEST_F(PlanetTest, ATripFractionOfTwoAndAHalfSettlesTwoCargoesDirectlyThenLoads) {
    Planet& planet = Bind(0);
    Place(planet, 0.2f, Items({{"Wood", 12.0f}, {"Coal", 20.0f}}));

    planet.UpdateProgress(2.5f);

    EXPECT_EQ(Held("Wood"), 10.0f);  // 2 x capacity 5, heaviest-first order: Wood, then Coal
    EXPECT_EQ(Held("Coal"), 0.0f);
    EXPECT_FLOAT_EQ(planet.Progress(), 0.7f);
    EXPECT_EQ(planet.SpaceShipPocket().GetResourceValue("Wood"), 2.0f);
    EXPECT_EQ(planet.SpaceShipPocket().GetResourceValue("Coal"), 3.0f);
    EXPECT_EQ(planet.PlanetPocket().GetResourceValue("Coal"), 17.0f);
}

// 0.4 + 0.7 = 1.1 skips over the loading point with an empty hold, so one cargo of 5 goes from the
// planet to the wallet at once. The new trip stands at 0.1, too early to load.
TEST_F(PlanetTest, PassingHomeWithoutHavingLoadedSettlesOneCargoDirectly) {
    Planet& planet = Bind(0);
    Place(planet, 0.4f, Items({{"Wood", 8.0f}}));

    planet.UpdateProgress(0.7f);

    EXPECT_EQ(Held("Wood"), 5.0f);
    EXPECT_FLOAT_EQ(planet.Progress(), 0.1f);
    EXPECT_TRUE(planet.SpaceShipPocket().Items().empty()) << "no load in the same update";
}

TEST_F(PlanetTest, ReturningHomeDeliversTheCargoAndTheNextTripLoadsAgain) {
    Planet& planet = Bind(0);
    Place(planet, 0.9f, Items({{"Wood", 8.0f}}), Items({{"Coal", 3.0f}}));
    WalletListener listener(world.wallet);

    // 0.9 + 0.2 = 1.1 passes home with cargo aboard, so just those 3 Coal are delivered and the
    // planet's Wood stays where it is.
    planet.UpdateProgress(0.2f);

    EXPECT_EQ(listener.heard, (Strings{"updated Ore", "added Coal 3"}));
    EXPECT_TRUE(planet.SpaceShipPocket().Items().empty());
    planet.UpdateProgress(0.45f);  // to 0.55
    EXPECT_EQ(planet.SpaceShipPocket().GetResourceValue("Wood"), 5.0f);
    // At 0.65 the 3 Wood left on the planet stay there, although the ship is past half-way.
    planet.UpdateProgress(0.1f);  // still outbound: loads only once per trip
    EXPECT_EQ(planet.SpaceShipPocket().GetResourceValue("Wood"), 5.0f);
    EXPECT_EQ(planet.PlanetPocket().GetResourceValue("Wood"), 3.0f);
}

// Minerals have the greater catalogue weight and go in whole. They leave 5 - 3.2 = 1.8 units of
// room, which Metals fill, so 2.2 Metals stay behind.
TEST_F(PlanetTest, TheShipLoadsTheHeaviestResourcesFirstUpToItsCapacity) {
    Planet& planet = Bind(1);
    Place(planet, 0.45f, Items({{"Metals", 4.0f}, {"Minerals", 3.2f}}));

    planet.UpdateProgress(0.1f);

    EXPECT_EQ(Ids(planet.SpaceShipPocket()), (Strings{"Minerals", "Metals"}));
    EXPECT_EQ(planet.SpaceShipPocket().GetResourceValue("Minerals"), 3.2f);
    EXPECT_FLOAT_EQ(planet.SpaceShipPocket().GetResourceValue("Metals"), 1.8f);
    EXPECT_FLOAT_EQ(planet.PlanetPocket().GetResourceValue("Metals"), 2.2f);
    // Loading ends when the hold is full, so Organic is not looked up and gets no zero entry in
    // the stock.
    EXPECT_FALSE(planet.PlanetPocket().Items().Contains("Organic")) << "never visited";
}

// With nothing to fill the hold, loading goes through the full list and records a zero for each
// resource. Delivery then announces those zeros like any other amount, so listeners must accept
// additions of 0.
TEST_F(PlanetTest, AnEmptyPlanetLoadsZeroOfEveryResourceAndDeliversZeroes) {
    Planet& planet = Bind(1);
    Place(planet, 0.45f, {});

    planet.UpdateProgress(0.1f);
    EXPECT_EQ(Ids(planet.SpaceShipPocket()), (Strings{"Minerals", "Metals", "Organic"}));

    WalletListener listener(world.wallet);
    planet.UpdateProgress(0.5f);
    EXPECT_EQ(listener.heard, (Strings{"updated Ore", "added Minerals 0", "updated Ore",
                                       "added Metals 0", "updated Ore", "added Organic 0"}));
}

// Giving the last resource the remainder instead of its own rounded share keeps the sum equal to
// the mined total. Coal gets 3/4 of 4 = 3, and Wood the 1 that is left.
TEST_F(PlanetTest, MiningSplitsTheTotalByWeightAndTheLastShareTakesTheRest) {
    Planet& planet = Bind(0);
    planet.UpdatePlanetPocketResources(16.0f);  // 16 s x 0.25 = 4 units

    EXPECT_EQ(planet.PlanetPocket().GetResourceValue("Coal"), 3.0f);
    EXPECT_EQ(planet.PlanetPocket().GetResourceValue("Wood"), 1.0f);
    EXPECT_EQ(Ids(planet.PlanetPocket()), (Strings{"Coal", "Wood"}));  // by planet weight

    // 7 s x 0.25 = 1.75 units: Metals and Organic get 0.7 each, and Minerals the remaining 0.35.
    Planet& three = Bind(1);  // 2/5, 2/5 and the rest of 1/5
    three.UpdatePlanetPocketResources(7.0f);
    const Data::Pocket& p = three.PlanetPocket();
    EXPECT_FLOAT_EQ(p.GetResourceValue("Metals"), 0.7f);
    EXPECT_FLOAT_EQ(p.GetResourceValue("Organic"), 0.7f);
    EXPECT_FLOAT_EQ(p.GetResourceValue("Minerals"), 1.75f - 1.4f);
}

TEST_F(PlanetTest, AClosedPlanetNeitherMinesNorMovesItsShip) {
    Planet& planet = Bind(0);
    Place(planet, 0.3f, {});
    // Binding opened the planet, so the flag is cleared through the stored members.
    Planet::StoredMembers closed = planet.GetStoredMembers();
    closed.IsOpen = false;
    planet.RestoreStoredMembers(std::move(closed));

    // An open planet would mine 25 units and fly five trips in this time.
    planet.UpdateInSecond(100.0f);

    EXPECT_TRUE(planet.PlanetPocket().Items().empty());
    EXPECT_EQ(planet.Progress(), 0.3f);
}

// The shares are 3/4 and 1/4, heaviest first. A second binding must not append them again or reset
// the trip and its cargo.
TEST_F(PlanetTest, BindingTheSameConfigurationAgainChangesNothing) {
    Planet& planet = Bind(0);
    EXPECT_EQ(planet.Id(), 0);
    EXPECT_EQ(planet.WeightMultipliers(), (std::vector<float>{0.75f, 0.25f}));
    Place(planet, 0.6f, Items({{"Wood", 2.0f}}), Items({{"Coal", 1.0f}}));

    Bind(0);

    EXPECT_EQ(planet.WeightMultipliers(), (std::vector<float>{0.75f, 0.25f}));
    EXPECT_EQ(planet.Progress(), 0.6f);
    EXPECT_EQ(planet.SpaceShipPocket().GetResourceValue("Coal"), 1.0f);
}

TEST_F(PlanetTest, LevelsRaiseTheirOwnRateFromTheNextUpdate) {
    Planet& planet = Bind(0);
    planet.SetLevel(Settings::PlanetParameterType::MiningRate, 5);
    planet.SetLevel(Settings::PlanetParameterType::ShipSpeed, 2);
    planet.SetLevel(Settings::PlanetParameterType::ShipCapacity, 5);
    EXPECT_EQ(planet.MineSpeedLevel(), 5);
    EXPECT_EQ(planet.ShipSpeedLevel(), 2);
    EXPECT_EQ(planet.CapacityLevel(), 5);

    // Progress passes one half within this single update, so part of the mined stock is already on
    // the ship; the total of 9.1 has to be summed over both pockets.
    planet.UpdateInSecond(10.0f);

    EXPECT_FLOAT_EQ(planet.PlanetPocket().GetResourceValue("Wood") +
                        planet.PlanetPocket().GetResourceValue("Coal") +
                        planet.SpaceShipPocket().GetResourceValue("Wood") +
                        planet.SpaceShipPocket().GetResourceValue("Coal"),
                    9.1f);
    EXPECT_FLOAT_EQ(planet.Progress(), 0.605f);  // 1.21 x 10 / 20
}

TEST_F(PlanetTest, ThePlanetBoostMultipliesOnlyTheBoostedPlanetAndMovesWithTheNextPurchase) {
    Planet& first = Bind(0);
    Planet& second = Bind(1);
    // The second argument names the planet to be boosted.
    world.boosts.ActivateBoost(Settings::BoostType::PlanetBoost, 1);
    // Multipliers change only once the active boosts are recalculated, so this follows each
    // purchase.
    world.boosts.CalculateActiveBoosts(world.clock.CurrentTime());

    struct Case {
        const Planet* planet;
        float mining;
        float speed;
        float capacity;
    };
    const Case boostedSecond[] = {{&first, 1.0f, 1.0f, 1.0f}, {&second, 10.0f, 10.0f, 10.0f}};
    for (const Case& c : boostedSecond) {
        SCOPED_TRACE(testing::Message() << "planet " << c.planet->Id());
        EXPECT_EQ(c.planet->MiningMultiplier(), c.mining);
        EXPECT_EQ(c.planet->ShipSpeedMultiplier(), c.speed);
        EXPECT_EQ(c.planet->ShipCapacityMultiplier(), c.capacity);
    }
    second.UpdatePlanetPocketResources(1.0f);
    EXPECT_FLOAT_EQ(second.PlanetPocket().GetResourceValue("Metals"), 1.0f);  // 2.5 x 2/5

    // Buying the same boost for planet 0 takes it away from planet 1, so it does not run on both.
    world.boosts.ActivateBoost(Settings::BoostType::PlanetBoost, 0);
    world.boosts.CalculateActiveBoosts(world.clock.CurrentTime());
    EXPECT_EQ(first.MiningMultiplier(), 10.0f);
    EXPECT_EQ(second.MiningMultiplier(), 1.0f);
}

// The abilities give 1.25 on each rate, and the mining boost adds a factor of 1.2 to mining alone:
// 4 s x 0.25 x 1.5 = 1.5 units.
TEST_F(PlanetTest, AbilitiesAndTheMiningBoostMultiplyTheRates) {
    Planet& planet = Bind(0);
    world.Save().UnlockedAbilities = {9, 10, 11};
    world.abilities.UpdateParameters();
    world.boosts.ActivateBoost(Settings::BoostType::MiningSpeedBoost, 0);
    world.boosts.CalculateActiveBoosts(world.clock.CurrentTime());

    EXPECT_FLOAT_EQ(planet.MiningMultiplier(), 1.25f * 1.2f);
    EXPECT_EQ(planet.ShipSpeedMultiplier(), 1.25f);  // the mining boost leaves the ship alone
    EXPECT_EQ(planet.ShipCapacityMultiplier(), 1.25f);
    planet.UpdatePlanetPocketResources(4.0f);
    EXPECT_FLOAT_EQ(planet.PlanetPocket().GetResourceValue("Coal") +
                        planet.PlanetPocket().GetResourceValue("Wood"),
                    1.5f);
}

}  // namespace
