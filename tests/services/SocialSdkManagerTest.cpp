// The social layer's start: activation once it is up, a logged failure otherwise, and game
// time stopped while the platform covers the game.
#include "services/SocialSdkManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "services/LocalSocialSdk.h"

namespace Services {
namespace {

struct Lines : Core::ILogSink {
    std::vector<std::string> lines;
    void Write(Core::LogLevel, std::string_view line) override { lines.emplace_back(line); }
};

struct TimeScale : IGlobalTimeScale {
    std::vector<float> scales;
    void SetTimeScale(float scale) override { scales.push_back(scale); }
};

// A platform layer that reports completion without coming up.
struct BrokenSdk : ISocialSdk {
    int activations = 0;
    bool IsInitialized() const override { return false; }
    void Init(std::function<void()> done, std::function<void(bool)>) override { done(); }
    void ActivateApp() override { ++activations; }
};

class SocialStart : public testing::Test {
protected:
    Lines sink;
    Core::Log log{sink, Core::LogLevel::Debug};
    TimeScale timeScale;
};

TEST_F(SocialStart, TheBuiltInLayerComesUpAtOnceAndHearsOneActivation) {
    LocalSocialSdk sdk;
    SocialSdkManager manager(sdk, timeScale, log);
    manager.Awake();
    EXPECT_TRUE(sdk.IsInitialized());
    EXPECT_EQ(sdk.Activations(), 1);
    EXPECT_TRUE(sink.lines.empty());

    // A second scene load finds the layer up and only reports the activation.
    SocialSdkManager again(sdk, timeScale, log);
    again.Awake();
    EXPECT_EQ(sdk.Activations(), 2);
}

TEST_F(SocialStart, ALayerThatFailsToStartIsOnlyLogged) {
    BrokenSdk sdk;
    SocialSdkManager manager(sdk, timeScale, log);
    manager.Awake();
    EXPECT_EQ(sdk.activations, 0);
    EXPECT_EQ(sink.lines, (std::vector<std::string>{"Failed to Initialize the Social SDK"}));
}

TEST_F(SocialStart, HidingTheGameStopsGameTimeAndShowingItResumes) {
    LocalSocialSdk sdk;
    auto manager = std::make_unique<SocialSdkManager>(sdk, timeScale, log);
    manager->Awake();
    sdk.NotifyGameShown(false);
    sdk.NotifyGameShown(true);
    EXPECT_EQ(timeScale.scales, (std::vector<float>{0.0f, 1.0f}));

    manager.reset();  // the layer keeps the handler; it must not reach the destroyed manager
    sdk.NotifyGameShown(false);
    EXPECT_EQ(timeScale.scales.size(), 2u);
}

}  // namespace
}  // namespace Services
