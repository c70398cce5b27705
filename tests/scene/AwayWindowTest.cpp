// The summary of time away as a player meets it: after a long absence a window says how long,
// what the cap left out and what came in, exactly what the wallet gained in the catch-up; short
// absences and the guided tutorial show nothing; Collect dismisses it for good, and a summary
// left open over a quit becomes one summary for the whole time at the next launch.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <string>

#include "core/StartGameService.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "entities/Planet.h"
#include "scene/GameFixture.h"
#include "scene/SoundLibrary.h"
#include "services/AwaySummaryService.h"
#include "services/JsonLinesAnalyticsSink.h"
#include "settings/AbilityIds.h"
#include "ui/AwayWindowView.h"
#include "ui/MainViewsContainer.h"
#include "ui/ResourceAnimator.h"
#include "ui/UiUtils.h"

namespace {

const std::string WINDOW = "UI/Windows/Away";
// Built from WINDOW, so it must stay below it: globals in one source file are initialised from top
// to bottom.
const std::string CONTENT = WINDOW + "/Body/Content/";
constexpr double HOUR = 3600.0;

class AwayWindow : public GameFixture {
protected:
    // Past the guided steps, with two planets mining.
    void MidGame() {
        // Written straight into the save. It must lie past the guided steps, for which no summary
        // is shown.
        Save().TutorialStep = 11;
        Save().Planets.at(0)->OpenPlanet();
        Save().Planets.at(1)->OpenPlanet();
        runner->Frames(10);
    }
    // Returns a copy, so that a snapshot stays as it was while the game runs on.
    std::map<std::string, double> Holdings() {
        std::map<std::string, double> holdings;
        for (const auto& [id, amount] : Save().PlayerPocket.Items()) {
            holdings[id] = amount;
        }
        return holdings;
    }
    // Quits, waits `seconds`, launches again and runs the catch-up's frame; returns what the
    // wallet gained in that frame.
    std::map<std::string, double> AwayFor(double seconds) {
        // The order matters: the game must be closed before the clock moves, so that the next
        // launch finds the whole time as an absence.
        runner->Quit();
        runner->ClockAdvance(seconds);
        runner->Restart();
        // Taken after the launch but before its first frame, because the catch-up pays in that
        // frame. A snapshot from before the quit could also take in changes made while closing.
        const auto before = Holdings();
        runner->Frames(1);
        std::map<std::string, double> gained;
        for (const auto& [id, amount] : Holdings()) {
            // A resource held for the first time counts from zero.
            const double from = before.contains(id) ? before.at(id) : 0.0;
            // Unchanged holdings are left out, so an empty result means that nothing moved. A
            // holding that shrank is kept with a negative amount, which the benches' test relies
            // on.
            if (amount != from) {
                gained[id] = amount - from;
            }
        }
        return gained;
    }
    Services::AwaySummaryService& Summaries() { return Services().AwaySummary(); }
    bool WindowOpen() { return runner->Game().Interface().views->AwayWindow().IsOpen(); }
    std::string Analytics() {
        // Reads the whole log into one string; a file that cannot be opened gives an empty one.
        std::ifstream file(folder.Path() / Services::JsonLinesAnalyticsSink::FILE_NAME);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    static void ExpectSame(const Core::OrderedMap<std::string, double>& summed,
                           const std::map<std::string, double>& gained) {
        // Equal sizes, together with finding each gained id below, prove that both hold the same
        // resources.
        EXPECT_EQ(summed.size(), gained.size());
        for (const auto& [id, amount] : gained) {
            ASSERT_NE(summed.TryGet(id), nullptr) << id;
            // The tolerance grows with the amount: 0.5 may differ by 0.000001, and 2,000,000 by 2.
            EXPECT_NEAR(*summed.TryGet(id), amount, 1e-6 * std::max(1.0, amount)) << id;
        }
    }
};

TEST_F(AwayWindow, FiveHoursAwayShowTheCapAndExactlyWhatTheWalletGained) {
    MidGame();
    const auto gained = AwayFor(5 * HOUR);
    ASSERT_FALSE(gained.empty());
    // Must hold before the pending summary is dereferenced below.
    ASSERT_TRUE(WindowOpen());
    const Services::AwaySummary& summary = *Summaries().Pending();
    EXPECT_EQ(summary.SecondsAway, 5 * 3600);
    // The fixture's cap is one hour, so of the 18000 seconds away only 3600 are paid.
    EXPECT_EQ(summary.SecondsCounted, 3600);
    EXPECT_TRUE(summary.Capped);
    ExpectSame(summary.Credited, gained);

    EXPECT_EQ(TextOf(CONTENT + "Away"), "You were away " + UIBasics::UiUtils::GetTime(5 * 3600));
    EXPECT_TRUE(Shown(CONTENT + "Cap"));
    EXPECT_NE(TextOf(CONTENT + "Cap").find(UIBasics::UiUtils::GetTime(3600)), std::string::npos);
    // The fixture's planets mine ores: their rows under the ores' heading, one per resource.
    EXPECT_TRUE(Shown(CONTENT + "List/Content/Ores"));
    EXPECT_FALSE(Shown(CONTENT + "List/Content/Items"));
    // Maps the shown name to the shown amount. Row slots that are not shown are skipped, so the
    // number of entries is the number of resources listed.
    std::map<std::string, std::string> rows;
    for (int i = 0; i < 8; ++i) {
        const std::string row = CONTENT + "List/Content/Ores Row " + std::to_string(i);
        if (Shown(row)) {
            rows[TextOf(row + "/Name")] = TextOf(row + "/Amount");
        }
    }
    ASSERT_EQ(rows.size(), gained.size());
    for (const auto& [id, amount] : gained) {
        // The name on a row is the resource's id. Amounts are rounded down before they are
        // formatted, so a gain of 12.9 is shown as 12 and the window does not promise more than
        // came in.
        EXPECT_EQ(rows[id], "+" + UIBasics::UiUtils::GetCountableValue(
                                      static_cast<std::int64_t>(std::floor(amount)),
                                      UIBasics::UiUtils::NO_ICON))
            << id;
    }
    const std::string events = Analytics();
    EXPECT_NE(events.find("\"offline_summary\""), std::string::npos) << events;
    EXPECT_NE(events.find("\"seconds_away\":18000"), std::string::npos) << events;
    EXPECT_NE(events.find("\"seconds_counted\":3600"), std::string::npos) << events;
    EXPECT_NE(output.str().find("Offline summary: 18000 s away, 3600 s counted"),
              std::string::npos);
}

TEST_F(AwayWindow, ShortAbsencesAndTheGuidedTutorialShowNothing) {
    struct Case {
        const char* name;
        std::int32_t step;
        double away;
    };
    const Case cases[] = {
        {"ten seconds", 11, 10.0}, {"first step", 0, 5 * HOUR}, {"last guided step", 5, 5 * HOUR}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MidGame();
        // Set after MidGame, which would put the step back to 11.
        Save().TutorialStep = c.step;
        const bool paid = !AwayFor(c.away).empty();
        // Only the summary is held back, not the payment: five hours change the holdings even in
        // the tutorial, while ten seconds are too short to change them.
        EXPECT_EQ(paid, c.away > HOUR) << "the catch-up pays as ever";
        // A few more frames would reveal a window that opens late.
        runner->Frames(5);
        EXPECT_FALSE(WindowOpen());
        EXPECT_FALSE(Summaries().Pending().has_value());
        // Nothing was kept for later either.
        Save().TutorialStep = 11;
        // With the tutorial past, the step can no longer hold a window back, and ten seconds are
        // too short to open one. A window here could only come from a summary kept from the first
        // absence.
        AwayFor(10.0);
        EXPECT_FALSE(WindowOpen());
    }
    // Checked after the loop, so it covers all three cases.
    EXPECT_EQ(Analytics().find("offline_summary"), std::string::npos);
}

TEST_F(AwayWindow, CollectPlaysTheRewardAndARelaunchShowsNothingMore) {
    MidGame();
    AwayFor(5 * HOUR);
    ASSERT_TRUE(WindowOpen());
    // Cleared just before the click, so that a currency sound found below was played after it.
    runner->Audio().ClearPlayed();
    const auto result = runner->Click(CONTENT + "Collect");
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_FALSE(WindowOpen());
    EXPECT_FALSE(Summaries().Pending().has_value());
    // Other clips may play as well, so one match among them is enough.
    bool currency = false;
    for (const auto& play : runner->Audio().PlayedClips()) {
        currency = currency || play.clip == Scene::SoundLibrary::CURRENCY;
    }
    EXPECT_TRUE(currency);
    const auto* burst = runner->Game().Engine().GetScene().Find("UI/Bursts/Away Reward");
    ASSERT_NE(burst, nullptr);
    EXPECT_TRUE(burst->GetComponent<Views::ResourceAnimator>()->IsPlaying());

    // A minute does not open a window by itself, so one shown here would be the collected summary
    // coming back.
    AwayFor(60.0);
    EXPECT_FALSE(WindowOpen());
    EXPECT_FALSE(Summaries().Pending().has_value());
}

TEST_F(AwayWindow, ClosingTheWindowAnyWayDismissesTheSummary) {
    MidGame();
    AwayFor(HOUR);
    ASSERT_TRUE(WindowOpen());
    // Leaves by the back action instead of the Collect button; the summary must be gone either
    // way.
    EXPECT_TRUE(runner->Back());
    EXPECT_FALSE(Summaries().Pending().has_value());
    AwayFor(60.0);
    EXPECT_FALSE(WindowOpen());
}

TEST_F(AwayWindow, AQuitBeforeCollectingShowsOneSummaryForTheWholeTime) {
    MidGame();
    const auto first = AwayFor(5 * HOUR);
    ASSERT_TRUE(WindowOpen());
    // This minute is too short for a window of its own. It opens because the first summary was not
    // dismissed and the new time is added to it.
    const auto second = AwayFor(60.0);  // quit with the window open, back a minute later
    ASSERT_TRUE(WindowOpen());
    const Services::AwaySummary& summary = *Summaries().Pending();
    EXPECT_EQ(summary.SecondsAway, 5 * 3600 + 60);
    // The cap applies to each absence, not to the sum: 3600 from the first and the full 60 from
    // the second make 3660. Capped stays true although the second absence was under the cap.
    EXPECT_EQ(summary.SecondsCounted, 3600 + 60);
    EXPECT_TRUE(summary.Capped);
    std::map<std::string, double> both = first;
    for (const auto& [id, amount] : second) {
        // A resource gained only in the second absence starts from zero here.
        both[id] += amount;
    }
    ExpectSame(summary.Credited, both);
    EXPECT_EQ(TextOf(CONTENT + "Away"),
              "You were away " + UIBasics::UiUtils::GetTime(5 * 3600 + 60));
}

// The picture of docs/screenshots: a night away with the workshop and the recycling bench at work.
TEST_F(AwayWindow, ANightAwayShowsWhatTheBenchesMade) {
    MidGame();
    Services().Start().AddBenches(Settings::AbilityIds::OPENS_WORKSHOP_BENCHES);
    Services().Start().AddBenches(Settings::AbilityIds::OPENS_RECYCLING_BENCHES);
    Save().Recyclings.at(0)->UpdatedStartStop(true);
    // These are the three inputs the benches use up; the stock is given before the quit so that
    // they have something to work on during the absence.
    for (const char* id : {"Metals", "Coal", "Organic"}) {
        Services().Pocket().AddResource(id, 300.0f);
    }
    runner->Frames(2);
    const auto gained = AwayFor(10 * HOUR);
    ASSERT_TRUE(WindowOpen());
    const Services::AwaySummary& summary = *Summaries().Pending();
    // With both products found below, a size of two means that nothing else was made.
    ASSERT_EQ(summary.Made.size(), 2u);
    for (const char* product : {"Ingots", "Chemicals"}) {
        ASSERT_TRUE(summary.Made.Contains(product)) << product;
        // Compared exactly: these products come from the benches alone, so all that was credited
        // was made.
        EXPECT_EQ(summary.Made.at(product), summary.Credited.at(product)) << product;
        EXPECT_GT(summary.Made.at(product), 0.0) << product;
        EXPECT_NE(TextOf(CONTENT + "Made").find(product), std::string::npos) << product;
    }
    EXPECT_TRUE(Shown(CONTENT + "List/Content/Alloys"));
    // What the holdings show is what came in less what the benches paid.
    for (const auto& [id, amount] : gained) {
        // A resource no bench used has no entry and counts as zero. With 50 credited and 80 used,
        // the holding changes by -30, which is what AwayFor reports.
        const double* used = summary.Used.TryGet(id);
        EXPECT_NEAR(summary.Credited.at(id) - (used != nullptr ? *used : 0.0), amount, 1e-6) << id;
    }
    for (const char* input : {"Metals", "Coal", "Organic"}) {
        ASSERT_TRUE(summary.Used.Contains(input)) << input;
        EXPECT_NE(TextOf(CONTENT + "Used").find(input), std::string::npos) << input;
    }
    Shoot("away-720x1280.png", "OH_INTERFACE_SCREENSHOTS");
}

}  // namespace
