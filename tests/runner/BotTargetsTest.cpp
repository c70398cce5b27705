// The player bot shoots what crosses the sky once the project that brings it is researched:
// the asteroid waiting in view and the comet flying past are each tapped, so their shots are
// fired, while the other target is kept away by a cooldown longer than the play.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "runner/BotRecord.h"
#include "runner/PlayerBot.h"
#include "scene/GameFixture.h"
#include "scene/SoundLibrary.h"
#include "settings/AbilityIds.h"

namespace {

struct TargetCase {
    const char* name;
    const char* asteroidCooldown;
    const char* cometCooldown;
};

void PrintTo(const TargetCase& c, std::ostream* out) {
    *out << c.name;
}

constexpr const char* NEVER = "100000";
constexpr double PLAY_SECONDS = 20.0;

class BotTargets : public GameFixture, public testing::WithParamInterface<TargetCase> {};

TEST_P(BotTargets, AreShotWhenTheyShow) {
    const TargetCase& c = GetParam();
    const std::filesystem::path config = FixtureConfigCopy();
    std::ofstream(config / "MainGameConfig.json", std::ios::trunc)
        << R"({"MaxInactiveMinutes": 60, "AsteroidsCooldown": )" << c.asteroidCooldown
        << R"(, "CometsCooldown": )" << c.cometCooldown
        << R"(, "AsteroidsRewards": ["Wood", "Metals"],
             "MinAsteroidsRewardsCount": 2, "MaxAsteroidsRewardsCount": 6})";
    LaunchOn(config);
    Services().Abilities().AddAbility(Settings::AbilityIds::OPENS_COMETS_AND_ASTEROIDS);

    std::ostringstream lines;
    Runner::BotRecord record(lines);
    Runner::PlayerBot bot(*runner, Runner::PlayerBot::Strategy::Greedy, record);
    bot.PlaySession(PLAY_SECONDS);

    int shots = 0;
    for (const auto& played : runner->Audio().PlayedClips()) {
        shots += played.clip == Scene::SoundLibrary::SHOT ? 1 : 0;
    }
    EXPECT_GE(shots, 1) << lines.str();
}

const TargetCase TARGETS[] = {
    {"TheAsteroid", "9", NEVER},
    {"TheComet", NEVER, "4.5"},
};

INSTANTIATE_TEST_SUITE_P(PlayerBot, BotTargets, testing::ValuesIn(TARGETS),
                         [](const testing::TestParamInfo<TargetCase>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
