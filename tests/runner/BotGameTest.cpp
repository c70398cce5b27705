// A greedy player's first hour of sittings on the game as shipped, through the interface only:
// the tutorial ends, a project is researched, play never gets stuck, and the save it leaves
// loads into a game showing what it owned.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/TempFolder.h"
#include "runner/BotRecord.h"
#include "runner/HeadlessRunner.h"
#include "runner/PlayerBot.h"
#include "runner/Screen.h"

namespace {

constexpr double AN_HOUR = 3600.0;

TEST(BotGame, AnHourOfPlayEndsTheTutorialResearchesAndLeavesASaveThatLoads) {
    TempFolder folder;
    Scene::GameOptions options;
    options.configDir = std::filesystem::path(OH_SOURCE_DIR) / "assets" / "config";
    options.dataDir = folder.Path();
    options.fontsDir = OH_TEST_FONTS_DIR;
    std::ostringstream logs;
    std::ostringstream lines;
    Runner::HeadlessRunner runner(options, logs);
    Runner::BotRecord record(lines);
    Runner::PlayerBot bot(runner, Runner::PlayerBot::Strategy::Greedy, record);
    bot.PlayDays(3, AN_HOUR);

    EXPECT_GE(bot.PlaySeconds(), AN_HOUR);
    EXPECT_TRUE(record.TutorialSeconds().has_value()) << lines.str();
    EXPECT_TRUE(record.FirstResearchSeconds().has_value()) << lines.str();
    EXPECT_TRUE(record.DeadEnds().empty()) << lines.str();
    ASSERT_FALSE(record.Samples().empty());
    const int planets = record.Samples().back().planets;
    EXPECT_GE(planets, 2);

    logs.str("");
    runner.Restart();
    runner.Wait(1.0);
    const Runner::Screen screen(runner);
    int open = 0;
    for (const std::string& planet : screen.Children("World/Planets", "Planet")) {
        open += screen.Shown(planet + "/Ship") ? 1 : 0;
    }
    EXPECT_EQ(open, planets);
    EXPECT_EQ(logs.str().find("{\"log\":\"error\""), std::string::npos) << logs.str();
}

}  // namespace
