// The bot's choice between buying now and saving for a planet or a project, from what a screen
// offers.
#include "runner/ShoppingChoice.h"

#include <gtest/gtest.h>

namespace {

using Runner::ShoppingChoice;
using Offer = ShoppingChoice::Offer;

// The screen of the tutorial's fourth step: planet 0's upgrades are cheap, planet 1 costs 300.
std::vector<Offer> PlanetOneScreen(double soft, bool pointed) {
    // The third member is worked out from the wallet, so the payable flag and the price agree:
    // with 120 Soft both upgrades are payable and planet 1 is not. The sixth member, which the
    // project offers below set to true, is left out here and keeps its default.
    return {{"Planet 1", 300.0, soft >= 300.0, true, pointed},
            {"Planet 0 Mining Rate", 31.0, soft >= 31.0, false, false},
            {"Planet 0 Cargo", 24.0, soft >= 24.0, false, false}};
}

// Each case is one call of Choose on a list of offers and an income, so a new rule needs only a
// new row.
TEST(ShoppingChoice, SavesForThePlanetOrProjectInReachAndBuysTheCheapestOtherwise) {
    struct Case {
        const char* what;
        std::vector<Offer> offers;
        // Filled in the order Soft held, Soft earned per second, and whether the tutorial is up.
        ShoppingChoice::Income income;
        // nullopt means that nothing is bought, either to save up or because nothing is payable;
        // the result does not tell the two apart.
        std::optional<std::string> bought;
    };
    // Reach is what is held plus 300 seconds of income. With 120 held and 1.0 a second that is
    // 420, enough for the planet at 300, so the bot saves; at 0.1 a second it is 150, so it buys
    // Cargo for 24. For the project at 2000, 1500 + 2.0 * 300 = 2100 is enough. While the tutorial
    // is up and points elsewhere, reach does not count: 120 + 5.0 * 300 would cover the planet,
    // yet the upgrade is bought.
    const Case cases[] = {
        {"the tutorial points at planet 1: saves even with little income",
         PlanetOneScreen(120.0, true),
         {120.0, 0.1, true},
         std::nullopt},
        {"the pointed planet is paid at last",
         PlanetOneScreen(310.0, true),
         {310.0, 0.1, true},
         "Planet 1"},
        {"the tutorial is up but points elsewhere: the cheapest upgrade",
         PlanetOneScreen(120.0, false),
         {120.0, 5.0, true},
         "Planet 0 Cargo"},
        {"after the tutorial, five minutes of income reach the planet: saves",
         PlanetOneScreen(120.0, false),
         {120.0, 1.0, false},
         std::nullopt},
        {"the planet is far out of reach: the cheapest upgrade",
         PlanetOneScreen(120.0, false),
         {120.0, 0.1, false},
         "Planet 0 Cargo"},
        {"nothing payable", PlanetOneScreen(10.0, false), {10.0, 0.0, false}, std::nullopt},
        {"a payable planet goes before a cheaper upgrade, the cheaper of two planets first",
         {{"Planet 3", 900.0, true, true, false},
          {"Planet 2", 500.0, true, true, false},
          {"Planet 1 Cargo", 40.0, true, false, false}},
         {950.0, 0.0, false},
         "Planet 2"},
        {"a project lacking only Soft that five minutes of income reach: saves",
         {{"project Outer Charts", 2000.0, false, false, false, true},
          {"Planet 0 Cargo", 24.0, true, false, false}},
         {1500.0, 2.0, false},
         std::nullopt},
        {"the project's Soft is there: it is taken before a cheaper upgrade",
         {{"project Outer Charts", 2000.0, true, false, false, true},
          {"Planet 0 Cargo", 24.0, true, false, false}},
         {2100.0, 2.0, false},
         "project Outer Charts"},
        {"a project far out of reach: the cheapest upgrade",
         {{"project Outer Charts", 2000.0, false, false, false, true},
          {"Planet 0 Cargo", 24.0, true, false, false}},
         {100.0, 0.5, false},
         "Planet 0 Cargo"},
        {"a cheaper planet in reach goes before a project in reach",
         {{"project Outer Charts", 2000.0, false, false, false, true},
          {"Planet 2", 1800.0, false, true, false},
          {"Planet 0 Cargo", 24.0, true, false, false}},
         {1500.0, 2.0, false},
         std::nullopt},
        {"an upgrade drawn in red is not payable whatever its price says",
         {{"Planet 0 Cargo", 10.0, false, false, false},
          {"Planet 0 Ship Speed", 20.0, true, false, false}},
         {15.0, 0.0, false},
         "Planet 0 Ship Speed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto choice = ShoppingChoice::Choose(c.offers, c.income);
        // This has to stop the test on a mismatch, because the comparison below dereferences both
        // optionals after testing only one of them.
        ASSERT_EQ(choice.has_value(), c.bought.has_value());
        if (choice) {
            // Choose answers with an index into the offers it was given, so the name is looked up
            // in the same list.
            EXPECT_EQ(c.offers[*choice].what, *c.bought);
        }
    }
}

}  // namespace
