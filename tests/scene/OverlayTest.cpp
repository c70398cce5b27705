// Whole-game scenarios of what lies over the world: the currency counters, the debug displays
// that only --debug shows, and the social layer started with the scene.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "scene/GameFixture.h"

namespace {

// Changes the wallet, the window focus or the social layer of a running game and reads the effect
// back from label texts or from the engine's time scale. Wallet changes go through the pocket
// service, not the labels, so the counters must pick them up themselves.
class Overlay : public GameFixture {};

TEST_F(Overlay, TheCountersShowBothCurrenciesShortenedAfterTheirIcons) {
    EXPECT_EQ(TextOf("UI/Counters/Soft/Label"), "<sprite=0>100");
    EXPECT_EQ(TextOf("UI/Counters/Hard/Label"), "<sprite=1>0");
    Services().Pocket().AddResource("Soft", 1400.9f);  // 1500.9: whole units, shortened
    Services().Pocket().AddResource("Hard", 7.0f);
    EXPECT_EQ(TextOf("UI/Counters/Soft/Label"), "<sprite=0>1.5K");
    EXPECT_EQ(TextOf("UI/Counters/Hard/Label"), "<sprite=1>7");
}

TEST_F(Overlay, HiddenCountersStopListeningAndCatchUpWhenShownAgain) {
    Engine::GameObject& counters = *Find("UI/Counters");
    counters.SetActive(false);
    Services().Pocket().AddResource("Soft", 50.0f);
    // The hidden label keeps its old text although the wallet now holds 150; showing the counters
    // again must read the wallet afresh, as no further change arrives to prompt it.
    EXPECT_EQ(TextOf("UI/Counters/Soft/Label"), "<sprite=0>100");
    counters.SetActive(true);
    EXPECT_EQ(TextOf("UI/Counters/Soft/Label"), "<sprite=0>150");
}

TEST_F(Overlay, TheDebugDisplaysShowTheClockAndTheFocusHistoryOnlyWithDebug) {
    ASSERT_NE(Find("UI/Debug"), nullptr);
    runner->Frames(1);
    EXPECT_EQ(TextOf("UI/Debug/Timer"), std::to_string(Services().Clock().CurrentTime()));
    runner->FocusLost();
    // Only a change of focus is written down, so the loss adds no entry and the gain after it adds
    // the first.
    EXPECT_EQ(TextOf("UI/Debug/Focus"), "") << "the history starts unfocused: no change";
    runner->FocusGained();
    EXPECT_NE(output.str().find("Focused True"), std::string::npos);
    EXPECT_EQ(TextOf("UI/Debug/Focus"), std::to_string(Services().Clock().CurrentTime()) + " True");

    Scene::GameOptions options = FixtureOptions(folder.Path());
    options.debug = false;
    LaunchWith(options);
    EXPECT_EQ(Find("UI/Debug"), nullptr);
    // A counter that is present shows that the interface was built, so the absent debug object is
    // due to the option.
    EXPECT_NE(Find("UI/Counters/Soft"), nullptr);
}

TEST_F(Overlay, TheSocialLayerStartsWithTheSceneAndCoveringTheGameStopsGameTime) {
    Services::LocalSocialSdk& sdk = runner->Game().SocialSdk();
    EXPECT_TRUE(sdk.IsInitialized());
    EXPECT_EQ(sdk.Activations(), 1);
    // Hiding the game sets the time scale to 0 and showing it again must bring back 1, or the game
    // would stay frozen.
    sdk.NotifyGameShown(false);
    EXPECT_EQ(runner->Game().Engine().Time().TimeScale(), 0.0f);
    sdk.NotifyGameShown(true);
    EXPECT_EQ(runner->Game().Engine().Time().TimeScale(), 1.0f);
}

}  // namespace
