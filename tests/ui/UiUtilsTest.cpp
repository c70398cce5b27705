// The shared number texts: counts with suffixes and icons, durations, two-decimal displays,
// task and tutorial descriptions.
#include "ui/UiUtils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "settings/FolderAssetSource.h"
#include "settings/MemoryAssetSource.h"
#include "settings/SettingsService.h"
#include "settings/TaskType.h"

namespace UIBasics {
namespace {

// Pins the exact strings players read, mostly with tables of inputs and expected texts, where
// SCOPED_TRACE names the failing row. The functions are called directly and keep no state between
// rows. Only the task descriptions need configuration, so that test builds a SettingsService with
// its own task list on top of the fixture folder.
TEST(UiUtils, CountableValueShortensWithTheSuffixChosenBeforeRounding) {
    struct Case {
        int32_t count;
        int32_t icon;
        const char* text;
    };
    // The suffix depends on the unrounded count. 999999 is below a million, so it is divided by
    // 1000, and 999.999 then rounds to 1000, giving 1000K and not 1M. The lowest int32_t has no
    // positive counterpart in its type, so code that negated it would overflow.
    const Case cases[] = {
        {0, UiUtils::NO_ICON, "0"},
        {999, UiUtils::SOFT_ICON, "<sprite=0>999"},
        {1000, UiUtils::NO_ICON, "1K"},
        {1500, UiUtils::NO_ICON, "1.5K"},
        {1125, UiUtils::NO_ICON, "1.12K"},  // midpoint goes to the even neighbour
        {1135, UiUtils::NO_ICON, "1.14K"},  // ... which lies above here
        {1126, UiUtils::NO_ICON, "1.13K"},
        {999999, UiUtils::NO_ICON, "1000K"},
        {1000000, UiUtils::NO_ICON, "1M"},
        {2500000, UiUtils::HARD_ICON, "<sprite=1>2.5M"},
        {1000000000, UiUtils::HARD_ICON, "<sprite=1>1B"},
        {std::numeric_limits<int32_t>::max(), UiUtils::NO_ICON, "2.15B"},
        {-5, UiUtils::NO_ICON, "-5"},
        {-5000, UiUtils::SOFT_ICON, "<sprite=0>-5000"},  // negatives are never shortened
        {std::numeric_limits<int32_t>::min(), UiUtils::NO_ICON, "-2147483648"},
        {7, 12, "<sprite=12>7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " icon " << c.icon);
        EXPECT_EQ(UiUtils::GetCountableValue(c.count, c.icon), c.text);
    }
}

TEST(UiUtils, TimeSpellsHoursMinutesAndAlwaysSeconds) {
    struct Case {
        int32_t seconds;
        const char* text;
    };
    // Hours and minutes appear only when they are not zero, so 3600 gives 1 h 0 s with no minutes.
    // 3725 is 3600 + 2 x 60 + 5. Hours are not folded into days: 90000 seconds are 25 h.
    const Case cases[] = {
        {0, "0 s"},          {5, "5 s"},        {59, "59 s"},          {60, "1 m 0 s"},
        {3599, "59 m 59 s"}, {3600, "1 h 0 s"}, {3725, "1 h 2 m 5 s"}, {7260, "2 h 1 m 0 s"},
        {90000, "25 h 0 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(UiUtils::GetTime(c.seconds), c.text);
    }
}

TEST(UiUtils, DecimalsRoundHalfToEvenAndPrintWithFifteenDigits) {
    struct Case {
        double value;
        const char* text;
    };
    // The value is scaled by 100, rounded and scaled back. -2.675 shows it: the double lies
    // slightly nearer to zero than that, but its product with 100 is exactly -267.5, which goes to
    // the even -268. Floats are cleaned up the same way, so 1.2f * 3 prints as 3.6. A negative
    // value that rounds to zero keeps its sign.
    const Case cases[] = {
        {1.125, "1.12"},   {1.375, "1.38"},
        {2.0, "2"},        {0.1f, "0.1"},
        {1.2f * 3, "3.6"}, {12.345678, "12.35"},
        {-0.004, "-0"},    {-2.675, "-2.68"},
        {1e15, "1E+15"},   {123456789.126, "123456789.13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(UiUtils::GetDecimalText(c.value), c.text);
    }
    EXPECT_EQ(UiUtils::FormatGeneral(1.0 / 3.0), "0.333333333333333");
    // Very small and very large values switch to an exponent with a capital E, a sign and at least
    // two digits.
    EXPECT_EQ(UiUtils::FormatGeneral(0.00001), "1E-05");
    // The special values have fixed spellings, which differ from the nan and inf that printf
    // writes.
    EXPECT_EQ(UiUtils::FormatGeneral(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(UiUtils::FormatGeneral(-std::numeric_limits<double>::infinity()), "-Infinity");
}

TEST(UiUtils, PercentHidesTheErrorOfTheProduct) {
    struct Case {
        double progress;
        const char* text;
    };
    // 0.29 x 100 is 28.999999999999996 in doubles: fifteen digits print it as 29.
    const Case cases[] = {{0.29, "29"}, {0.287, "29"}, {0.005, "0"}, {0.015, "2"},
                          {1.0, "100"}, {0.57f, "57"}, {0.0, "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        EXPECT_EQ(UiUtils::GetPercentText(c.progress), c.text);
    }
}

TEST(UiUtils, TutorialDescriptionsLabelTheGuidedSteps) {
    // Indexed by step. Steps 2 to 6 have a label, and the others return the bare prefix with its
    // trailing space.
    const char* const texts[] = {"Complete ",
                                 "Complete ",
                                 "Complete buy planet 1",
                                 "Complete upgrade planet",
                                 "Complete sell resource",
                                 "Complete buy planet 2",
                                 "Complete complete first task",
                                 "Complete "};
    for (int32_t step = 0; step < 8; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(UiUtils::GetTutorialDescription(step), texts[step]);
    }
    // Steps outside the table are accepted and get the same bare prefix, so callers need no range
    // check.
    EXPECT_EQ(UiUtils::GetTutorialDescription(-1), "Complete ");
    EXPECT_EQ(UiUtils::GetTutorialDescription(11), "Complete ");
}

TEST(UiUtils, TaskDescriptionIsFilledByTheTaskType) {
    const Settings::FolderAssetSource folder(std::string(OH_TEST_DATA_DIR) + "/config");
    Settings::MemoryAssetSource assets(folder, Settings::SettingsService::AssetNames());
    // Only the tasks are replaced. The abilities still come from the folder, and the first task
    // needs them: its Count of 6 is an ability id, which is looked up to give the name Workshop.
    assets.Set("TasksConfig", R"({"TaskBranchSettingsList": [{"Id": 0, "IsOpen": true,
        "BranchIdOpenCondition": -1, "TaskIdOpenCondition": -1, "Tasks": [
        {"Id": 0, "TaskType": "ResearchAbility", "Description": "Research {0}", "Count": 6,
         "RewardCount": 1},
        {"Id": 1, "TaskType": "CollectResource", "Description": "Collect {0} of {1}",
         "Value": "Precious Stones", "Count": 1500, "RewardCount": 1},
        {"Id": 2, "TaskType": "Unlock", "Description": "Own {0} planets", "Count": 3,
         "RewardCount": 1},
        {"Id": 3, "TaskType": "Destroy", "Description": "Destroy {0} asteroids", "Count": 4,
         "RewardCount": 1},
        {"Id": 4, "TaskType": "Upgrade", "Description": "{0} upgrades, {0} times", "Count": 5,
         "RewardCount": 1},
        {"Id": 5, "TaskType": "Upgrade", "Description": "Upgrade a planet", "Count": 1,
         "RewardCount": 1}]}]})");
    const Settings::SettingsService settings(assets);
    // For a collecting task {0} is the count and {1} the resource. The count is written in full,
    // 1500 and not 1.5K. A placeholder used twice is filled both times, and a text without one
    // comes back unchanged.
    const char* const texts[] = {"Research Workshop",   "Collect 1500 of Precious Stones",
                                 "Own 3 planets",       "Destroy 4 asteroids",
                                 "5 upgrades, 5 times", "Upgrade a planet"};
    const auto& tasks = settings.TasksConfig().FindBranch(0)->Tasks();
    // Has to stop the test on failure, since the loop uses the task index to read texts.
    ASSERT_EQ(tasks.size(), 6u);
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(UiUtils::GetTaskDescription(tasks[i], settings), texts[i]);
    }

    // A copy, because the loaded tasks are const. Only the type changes and the description stays
    // valid, so the nullopt can come only from the unknown type.
    Settings::TaskSettings unknown = tasks[2];
    unknown.TaskType = static_cast<Settings::TaskType>(9);
    EXPECT_EQ(UiUtils::GetTaskDescription(unknown, settings), std::nullopt);
}

}  // namespace
}  // namespace UIBasics
