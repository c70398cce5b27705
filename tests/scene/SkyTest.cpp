// Whole-game scenarios of the sky after research 3, on the fixture configuration with short
// cooldowns: the comet's launches, flight, exit and shot; the asteroid's wait, shot and
// cooldown; the shared reward rule; shots that arrive in long frames; a quit in the middle of
// a shot; refused lanes. Real taps on the targets through the runner.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "scene/GameFixture.h"
#include "scene/SkyBuilder.h"
#include "scene/SoundLibrary.h"
#include "services/ActiveTask.h"
#include "services/AsteroidsService.h"
#include "services/CometsService.h"
#include "settings/AbilityIds.h"
#include "ui/ResourceAnimator.h"
#include "views/AsteroidView.h"
#include "views/CometSpawnPair.h"
#include "views/CometView.h"
#include "views/CometsSpawnPairsHolder.h"

namespace {

// The tests play a whole game frame by frame through the runner, find its objects by scene path
// and read its clock, save and recorded sounds. SetUp stores short cooldowns in a copy of the
// configuration and launches on it. A typical test then unlocks the sky with Research, waits for a
// target, taps it and runs frames until it is hidden again. Snapshots of the resources and of the
// number of sounds must be taken before the tap, because the checks work on the difference.
constexpr int SKY_ABILITY = Settings::AbilityIds::OPENS_COMETS_AND_ASTEROIDS;
constexpr const char* COMET = "World/Comet";
constexpr const char* ASTEROID = "World/Asteroid";
// The cooldowns, the reward range and the reward names repeat the JSON that SetUp writes, so a
// change to one needs the same change in the other.
constexpr float COMET_COOLDOWN = 4.5f;
constexpr float ASTEROID_COOLDOWN = 9.0f;
constexpr int MIN_REWARD = 2;
constexpr int MAX_REWARD = 6;
const std::set<std::string> REWARDS{"Wood", "Metals", "Hard"};

class Sky : public GameFixture {
protected:
    std::filesystem::path config;

    // The fixture's configuration with cooldowns short enough for many launches.
    void SetUp() override {
        // The stream is a temporary that is destroyed at the end of the statement, which flushes
        // and closes the file before Start lets the game read it.
        config = FixtureConfigCopy();
        std::ofstream(config / "MainGameConfig.json", std::ios::trunc)
            << R"({"MaxInactiveMinutes": 60, "AsteroidsCooldown": 9, "CometsCooldown": 4.5,
                 "AsteroidsRewards": ["Wood", "Metals", "Hard"],
                 "MinAsteroidsRewardsCount": 2, "MaxAsteroidsRewardsCount": 6})";
        Start();
    }
    void Start() { LaunchOn(config); }

    // The path must name an object in the scene. EXPECT is used because ASSERT needs a function
    // that returns void; it names the path when the lookup finds nothing.
    Engine::GameObject& Object(const std::string& path) {
        Engine::GameObject* object = runner->Game().Engine().GetScene().Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    bool Shown(const std::string& path) { return Object(path).ActiveSelf(); }
    Engine::Vector3 Where(const std::string& path) {
        return Object(path).GetTransform().Position();
    }
    float Now() { return runner->Game().Engine().Time().Time(); }
    void Research() { Services().Abilities().AddAbility(SKY_ABILITY); }
    const Scene::SkyBuilder::Sky& Parts() { return runner->Game().Sky(); }
    // The frame pixel where a world point is seen now.
    Engine::Vector2 Screen(const Engine::Vector3& world) {
        // Projected with the camera as it stands now, so a result is comparable only with other
        // pixels taken under the same view.
        const Engine::Vector3 point = runner->Game().World().camera->WorldToScreenPoint(world);
        return {point.x, point.y};
    }

    // Runs frames until `path` is shown (or hidden), at most `seconds`; false if it never is.
    bool WaitUntilShown(const std::string& path, bool shown, double seconds) {
        // The extra frame covers a quotient that truncates just below a whole number: 5.5 s at 60
        // frames a second is 330 frames, and the limit becomes 331.
        const int frames = static_cast<int>(seconds / runner->StepSeconds()) + 1;
        for (int i = 0; i < frames && Shown(path) != shown; ++i) {
            runner->Frames(1);
        }
        // Looks once more, since the last frame allowed may be the one that made the change.
        return Shown(path) == shown;
    }
    // Runs frames until `path` shows, which must be on the first frame at or after `time`.
    void ExpectShownFirstAt(const std::string& path, float time) {
        // Holds the time of the last frame on which the object was still hidden. For a due time of
        // 4.5, hidden at about 4.483 and shown at 4.5 passes. An object already shown at the call
        // fails unless the due time still lies ahead of the first check and behind the second,
        // which cannot both hold.
        float before = Now();
        while (!Shown(path)) {
            ASSERT_LT(Now(), time) << path << " is late";
            before = Now();
            runner->Frames(1);
        }
        EXPECT_GE(Now(), time) << path << " is early";
        EXPECT_LT(before, time) << path << " was due a frame earlier";
    }
    // The comet well inside the view, where a finger can reach it.
    void WaitForCometInView() {
        // An ASSERT in a helper returns from the helper alone; the calling test carries on with
        // the failure recorded.
        ASSERT_TRUE(WaitUntilShown(COMET, true, COMET_COOLDOWN + 1.0));
        runner->Wait(1.2);
        ASSERT_TRUE(Shown(COMET));
    }
    void WaitForAsteroid() { ASSERT_TRUE(WaitUntilShown(ASTEROID, true, ASTEROID_COOLDOWN + 1.0)); }
    // The frames of a shot until its target is hidden again; false if it never is.
    bool WaitForShotToEnd(const std::string& path) { return WaitUntilShown(path, false, 5.0); }
    // The entry and exit of the lane the comet flies.
    Scene::SkyBuilder::Lane CometLane() {
        // Call this while a comet is flying. Point 0 is the entry and point 1 the exit, the order
        // in which the distance checks measure the flight.
        const Views::CometSpawnPair* lane = Services().Comets().CurrentLane();
        EXPECT_NE(lane, nullptr);
        return {lane->Points()[0]->Position(), lane->Points()[1]->Position()};
    }
    // The picture goes out at the hit, while the comet object itself stays active until the
    // explosion ends. The tests use the first as the moment of impact and the second as the end of
    // the shot.
    bool CometPictureShown() {
        return Object("World/Comet/Main/Picture").GetComponent<Engine::SpriteRenderer>()->Enabled();
    }
    bool AsteroidPictureShown() {
        return Object("World/Asteroid/Model").GetComponent<Engine::SpriteRenderer>()->Enabled();
    }
    // Reads the save rather than the wallet service, so the same call also shows what came back
    // after a restart.
    std::map<std::string, float> Rewards() {
        std::map<std::string, float> held;
        for (const std::string& id : REWARDS) {
            held[id] = Save().PlayerPocket.GetResourceValue(id);
        }
        return held;
    }
    // One resource of the list grew by a whole count in the configured range; nothing else.
    void ExpectOneReward(const std::map<std::string, float>& before) {
        int changed = 0;
        for (const auto& [id, amount] : Rewards()) {
            // Both maps come from Rewards and so hold the same keys. Wood going from 5 to 9 gains
            // 4, which is whole and within 2 to 6; a second resource that changed would fail the
            // count below.
            const float gained = amount - before.at(id);
            if (gained != 0.0f) {
                ++changed;
                EXPECT_EQ(gained, std::floor(gained)) << id;
                EXPECT_GE(gained, MIN_REWARD) << id;
                EXPECT_LE(gained, MAX_REWARD) << id;
            }
        }
        EXPECT_EQ(changed, 1) << "one reward, of one resource";
    }
    // How often each of the shot's sounds played since `from` plays were recorded.
    std::pair<int, int> ShotSounds(std::size_t from) {
        std::pair<int, int> counts;
        const auto& played = runner->Audio().PlayedClips();
        // Recorded plays are addressed by position: with 12 recorded before the tap, counting
        // starts at index 12 and leaves out earlier shots.
        for (std::size_t i = from; i < played.size(); ++i) {
            counts.first += played[i].clip == Scene::SoundLibrary::SHOT ? 1 : 0;
            counts.second += played[i].clip == Scene::SoundLibrary::BLOW_UP ? 1 : 0;
        }
        return counts;
    }
    Engine::Vector2 BurstOrigin(const Views::ResourceAnimator& burst) {
        // Converts the burst's place on the canvas to frame pixels, the same space Screen returns,
        // so the two can be compared.
        const Engine::UI::RectTransform& holder = *burst.GetParts().imagesHolder;
        return holder.GetCanvas()->CanvasToScreen(holder.CanvasPosition());
    }
};

TEST_F(Sky, NothingCrossesTheSkyBeforeResearchThreeAndBothComeOnceItIsDone) {
    // This is 27 s, six comet cooldowns and three asteroid cooldowns, so neither target can be
    // missing merely because its cooldown is still running.
    runner->Wait(3 * ASTEROID_COOLDOWN);
    EXPECT_FALSE(Shown(COMET));
    EXPECT_FALSE(Shown(ASTEROID));
    Research();
    runner->Frames(1);
    EXPECT_TRUE(Shown(COMET)) << "the cooldown ran out long ago";
    EXPECT_TRUE(Shown(ASTEROID));
}

TEST_F(Sky, TheFirstCometEntersALaneOnTheFirstFrameAtItsCooldown) {
    Research();
    ExpectShownFirstAt(COMET, COMET_COOLDOWN);
    // The exact comparison also requires that the comet does not move in the frame that places it.
    EXPECT_EQ(Where(COMET), CometLane().entry);
}

TEST_F(Sky, AnUntappedCometLeavesOnTheFramePastItsLaneAndTheNextComesACooldownLater) {
    Research();
    ASSERT_TRUE(WaitUntilShown(COMET, true, COMET_COOLDOWN + 1.0));
    const Scene::SkyBuilder::Lane lane = CometLane();
    const float length = Engine::Vector3::Distance(lane.entry, lane.exit);
    float flown = 0.0f;  // from the entry, as the last frame left it
    float flownBefore = 0.0f;
    while (Shown(COMET)) {
        // Both distances are taken before the next frame runs. When the loop ends, flown is the
        // last place at which the comet was shown and flownBefore the place one frame earlier. The
        // lane's end must lie between them: the comet is seen once beyond its lane and the
        // following frame hides it.
        flownBefore = flown;
        flown = Engine::Vector3::Distance(lane.entry, Where(COMET));
        runner->Frames(1);
        ASSERT_LT(Now(), 20.0f) << "the comet never left";
    }
    EXPECT_GT(flown, length) << "it had passed the lane's end";
    EXPECT_LE(flownBefore, length) << "a frame earlier it had not";
    const float left = Now();
    // The service stamps the time of leaving, not of launching, so the next cooldown does not
    // include the flight.
    EXPECT_EQ(Services().Comets().LastSpawnTime(), left);

    ExpectShownFirstAt(COMET, left + COMET_COOLDOWN);
}

TEST_F(Sky, AShotCometPaysOnceWithABurstFromWhereItWasTapped) {
    Research();
    WaitForCometInView();
    const auto before = Rewards();
    const Scene::SkyBuilder::Lane lane = CometLane();
    // Taken before the tap so that the count at the end covers this shot alone.
    const std::size_t sounds = runner->Audio().PlayedClips().size();
    ASSERT_TRUE(runner->Tap(COMET));
    // The tap lands in the release frame before the comet moves on in it.
    const Engine::Vector3 step = (lane.exit - lane.entry).Normalized() *
                                 (Services::CometsService::COMETS_SPEED * runner->StepSeconds());
    // Worked out before the second tap, whose frames carry the comet further; one frame's flight
    // is subtracted to get back to where the finger hit it.
    const Engine::Vector2 atTap = Screen(Where(COMET) - step);
    ASSERT_TRUE(runner->Tap(COMET)) << "a second tap, during the shot";
    EXPECT_TRUE(Parts().comet->WasShoot());

    // Tapping on every pass tries to start further shots until the hit; the single shot and blast
    // counted at the end show that none of these taps did.
    while (CometPictureShown()) {
        runner->Frames(1);
        ASSERT_TRUE(runner->Tap(COMET)) << "taps as fast as they come";
        ASSERT_LT(Now(), 20.0f) << "the shot never hit";
    }
    const Engine::Vector2 origin = BurstOrigin(*Parts().cometBurst);
    EXPECT_NEAR(origin.x, atTap.x, 0.5f);
    EXPECT_NEAR(origin.y, atTap.y, 0.5f);
    EXPECT_TRUE(Parts().cometBurst->IsPlaying());
    // Without this distance the two checks above could pass for a burst placed at the explosion,
    // if the comet had hardly moved since the tap.
    EXPECT_GT(std::hypot(origin.x - Screen(Where(COMET)).x, origin.y - Screen(Where(COMET)).y),
              10.0f)
        << "the burst rises where the comet was at the tap, not where it exploded";
    // The reward is already paid at the hit. The same check after the explosion shows that its end
    // pays nothing more.
    ExpectOneReward(before);

    ASSERT_TRUE(WaitForShotToEnd(COMET));
    ExpectOneReward(before);
    EXPECT_EQ(ShotSounds(sounds), std::make_pair(1, 1)) << "one shot, one blast";
    // For a shot comet the cooldown starts when the explosion is over and the target hidden, not
    // at the tap or the hit.
    EXPECT_EQ(Services().Comets().LastSpawnTime(), Now());
    EXPECT_FALSE(Shown("World/Comet/Shot"));
}

TEST_F(Sky, AShotCometPastItsExitFliesOnUntilItsExplosionEnds) {
    runner->Pinch({360.0f, 640.0f}, 600.0f, 40.0f, 1.0);  // zoomed out: the lanes' ends in view
    Research();
    ASSERT_TRUE(WaitUntilShown(COMET, true, COMET_COOLDOWN + 1.0));
    const Scene::SkyBuilder::Lane lane = CometLane();
    const float length = Engine::Vector3::Distance(lane.entry, lane.exit);
    // Stops about one unit short of the exit, so the tap still finds the comet on its lane while
    // the shot and explosion outlast the rest of it.
    while (Engine::Vector3::Distance(lane.entry, Where(COMET)) < length - 1.0f) {
        runner->Frames(1);
    }
    ASSERT_TRUE(runner->Tap(COMET));
    int framesPastTheExit = 0;  // shown beyond the lane's length
    // Game time is not negative, so -1 marks a blast not yet seen and the first frame that plays
    // it is the one recorded.
    float blastStarted = -1.0f;
    const auto* blast = Object("World/Comet/Shot").GetComponent<Engine::Animator>();
    while (Shown(COMET)) {
        if (Engine::Vector3::Distance(lane.entry, Where(COMET)) > length) {
            ++framesPastTheExit;
        }
        if (blastStarted < 0.0f && blast->IsPlaying(Scene::SkyBuilder::BLAST_CLIP)) {
            blastStarted = Now();
        }
        runner->Frames(1);
        ASSERT_LT(Now(), 20.0f);
    }
    // An untapped comet is shown for one frame beyond its lane, so more than one is needed to show
    // that the shot kept it flying.
    EXPECT_GT(framesPastTheExit, 1);
    ASSERT_GE(blastStarted, 0.0f);
    // The small allowance absorbs rounding in the summed frame times.
    EXPECT_GE(Now() - blastStarted, Scene::SkyBuilder::BLAST_SECONDS - 1e-3f)
        << "the whole explosion ran";
    EXPECT_EQ(Services().Comets().LastSpawnTime(), Now());
}

TEST_F(Sky, TheRewardRuleDrawsEveryCountOfItsRangeOfAResourceFromTheList) {
    const auto before = Rewards();
    std::set<int> counts;
    std::map<std::string, float> paid;
    // With five counts drawn evenly, 300 draws miss a given one with a chance of 0.8 to the power
    // 300, about 1 in 10 to the 29th, so the full set can be demanded without fixing a seed.
    for (int i = 0; i < 300; ++i) {
        const Data::ResourceDemand reward = Services::CometsService::PayReward(
            Services().Settings().MainGameConfig(), runner->Game().Engine().GetRandom(),
            Services().Pocket());
        EXPECT_EQ(REWARDS.count(reward.Id), 1u) << reward.Id;
        counts.insert(reward.Value);
        paid[reward.Id] += static_cast<float>(reward.Value);
    }
    EXPECT_EQ(counts, (std::set<int>{2, 3, 4, 5, 6})) << "both ends included";
    EXPECT_EQ(paid.size(), REWARDS.size());
    for (const auto& [id, amount] : Rewards()) {
        // Compares what the calls returned with what reached the save. The totals are whole and at
        // most 1800 for a resource, which float holds exactly.
        EXPECT_EQ(amount - before.at(id), paid[id]) << id;
    }
}

TEST_F(Sky, AnAsteroidWaitsUntilShotCountsOnceAfterItsRewardAndTheNextComesACooldownLater) {
    // The task is added before the subscription, so whatever adding it announces stays out of the
    // recorded progress.
    ASSERT_TRUE(Services().Tasks().TryAddTask(1, 2, false));
    std::vector<std::pair<int, std::map<std::string, float>>> progress;  // at each announcement
    const auto subscription = Services().Tasks().OnCurrentTasksStatusUpdated.Subscribe([&] {
        for (const auto& task : Services().Tasks().CurrentTasks()) {
            if (task->Settings().TaskType == Settings::TaskType::Destroy) {
                // The resources are copied inside the announcement. They can equal the final
                // amounts only if the reward was paid before the task was counted.
                progress.emplace_back(task->IntCount(), Rewards());
            }
        }
    });
    Research();
    WaitForAsteroid();
    EXPECT_GE(Now(), ASTEROID_COOLDOWN);
    const Engine::Vector3 place = Where(ASTEROID);
    // A further 27 s shows that no timeout removes or moves the asteroid.
    runner->Wait(3 * ASTEROID_COOLDOWN);
    EXPECT_TRUE(Shown(ASTEROID)) << "it waits to be shot";
    EXPECT_EQ(Where(ASTEROID), place);

    const auto before = Rewards();
    const std::size_t sounds = runner->Audio().PlayedClips().size();
    ASSERT_TRUE(runner->Tap(ASTEROID));
    ASSERT_TRUE(runner->Tap(ASTEROID)) << "a second tap, during the shot";
    ASSERT_TRUE(WaitForShotToEnd(ASTEROID));
    // Read on the very frame that hides the asteroid, as the next one is due 9 s from this moment.
    const float destroyed = Now();
    ExpectOneReward(before);
    EXPECT_EQ(ShotSounds(sounds), std::make_pair(1, 1)) << "one shot, one blast";
    ASSERT_EQ(progress.size(), 1u) << "counted once";
    EXPECT_EQ(progress[0].first, 1);
    EXPECT_EQ(progress[0].second, Rewards()) << "after the reward was paid";

    ExpectShownFirstAt(ASTEROID, destroyed + ASTEROID_COOLDOWN);
}

TEST_F(Sky, BothTargetsShotAtOnceAreHitInFramesOfAThirdOfASecond) {
    Research();
    WaitForAsteroid();
    // A comet launched at 4.5 s may still be crossing when the asteroid appears at 9 s. Letting it
    // go first leaves a fresh one with most of its lane ahead.
    ASSERT_TRUE(WaitUntilShown(COMET, false, 10.0));  // the first comet goes by
    WaitForCometInView();
    const auto before = Rewards();
    ASSERT_TRUE(runner->Tap(ASTEROID));
    ASSERT_TRUE(runner->Tap(COMET));
    // Set after both taps, so the gestures run at normal speed and just the shots meet long
    // frames: 1/60 s times 20 is 1/3 s.
    runner->Game().Engine().Time().SetTimeScale(20.0f);  // each frame now a third of a second
    ASSERT_TRUE(WaitForShotToEnd(ASTEROID)) << "a long frame does not carry the shot past it";
    ASSERT_TRUE(WaitForShotToEnd(COMET));
    // Both rewards may be of the same resource, so the gains are added up and must lie between 4
    // and 12; ExpectOneReward would not fit here.
    int paid = 0;
    for (const auto& [id, amount] : Rewards()) {
        paid += static_cast<int>(amount - before.at(id));
    }
    EXPECT_GE(paid, 2 * MIN_REWARD);
    EXPECT_LE(paid, 2 * MAX_REWARD);
}

TEST_F(Sky, AQuitDuringAShotLosesNothingAndLeavesNoTargetStuck) {
    struct Case {
        const char* name;
        bool afterTheReward;
    };
    // The second case plays on in the game that the first one relaunched, so its snapshots are
    // taken anew.
    for (const Case c :
         {Case{"quit as the shot flies", false}, Case{"quit as it explodes", true}}) {
        SCOPED_TRACE(c.name);
        Research();
        WaitForAsteroid();
        const auto before = Rewards();
        ASSERT_TRUE(runner->Tap(ASTEROID));
        // The first case skips this loop and quits straight after the tap; the second runs until
        // the rock's picture goes out, which is when the reward has been paid.
        while (c.afterTheReward && AsteroidPictureShown()) {
            runner->Frames(1);
        }
        const auto held = Rewards();
        runner->Restart();
        EXPECT_EQ(Rewards(), held) << "the save holds what was paid";
        if (c.afterTheReward) {
            ExpectOneReward(before);
        }
        // The relaunch does not bring the interrupted target back; a new asteroid has to come
        // after the cooldown.
        EXPECT_FALSE(Shown(ASTEROID));
        WaitForAsteroid();
        ASSERT_TRUE(runner->Tap(ASTEROID));
        EXPECT_TRUE(WaitForShotToEnd(ASTEROID)) << "shot again after the relaunch";
    }
}

TEST_F(Sky, TheTumbleSpinsTheRockFacingTheCamera) {
    Research();
    WaitForAsteroid();
    const Engine::Transform& model = Object("World/Asteroid/Model").GetTransform();
    const Engine::Vector3 startRight = model.Right();
    // Starts at 1, the largest value a component of a unit vector can have, and keeps the smallest
    // seen. Above 0.9 the model's forward axis stays within about 26 degrees of the y axis.
    float leastFacing = 1.0f;
    for (int second = 0; second < 20; ++second) {
        runner->Wait(1.0);
        leastFacing = std::min(leastFacing, std::fabs(model.Forward().y));
    }
    EXPECT_GT(leastFacing, 0.9f) << "never edge-on to the camera";
    // Rounding can push the dot product slightly past 1, where acos gives NaN, hence the clamp.
    // The result lies between 0 and pi: a turn of 200 degrees in 20 s would read as 160 degrees,
    // about 2.8 radians.
    const float turned =
        std::acos(std::clamp(Engine::Vector3::Dot(model.Right(), startRight), -1.0f, 1.0f));
    EXPECT_GT(turned, 0.5f) << "20 s at 10 degrees a second";
}

TEST_F(Sky, LanesWithoutTwoDistinctEndsAreRefused) {
    Engine::GameObject& holder = runner->Game().Engine().GetScene().CreateObject("Test Lanes");
    // Kept inactive while it is built, so that its lanes, their points and the holder's service
    // are all in place before it is activated.
    holder.SetActive(false);
    struct Case {
        const char* name;
        std::vector<Engine::Vector3> points;
    };
    const Case cases[] = {{"good", {{-20, 2, 0}, {20, 2, 0}}},
                          {"coinciding", {{5, 2, 5}, {5, 2, 5}}},
                          {"one point", {{5, 2, 5}}}};
    for (const Case& c : cases) {
        Engine::GameObject& lane = holder.CreateChild(c.name);
        for (const Engine::Vector3& point : c.points) {
            lane.CreateChild("Point").GetTransform().SetPosition(point);
        }
        lane.AddComponent<Views::CometSpawnPair>();
    }
    holder.AddComponent<Views::CometsSpawnPairsHolder>().Init(Services().Comets());
    holder.SetActive(true);
    runner->Frames(1);
    // The service ends up with this holder's good lane alone; the lanes the game launched with are
    // no longer in its list.
    ASSERT_EQ(Services().Comets().Lanes().size(), 1u);
    EXPECT_EQ(Services().Comets().Lanes()[0]->GetGameObject().Name(), "good");
    // Each refusal names the lane by its scene path, so a faulty lane can be found from the log.
    EXPECT_NE(output.str().find("Test Lanes/coinciding refused"), std::string::npos);
    EXPECT_NE(output.str().find("Test Lanes/one point refused"), std::string::npos);
}

// The screenshots of docs/screenshots/ (written there when OH_SKY_SCREENSHOTS names it).
TEST_F(Sky, ScreenshotsOfACometAShotAnExplosionAndAnAsteroid) {
    const char* named = std::getenv("OH_SKY_SCREENSHOTS");
    if (named == nullptr) {
        GTEST_SKIP() << "set OH_SKY_SCREENSHOTS to a folder to write them";
    }
    const std::filesystem::path out = named;
    Research();
    WaitForCometInView();
    ASSERT_TRUE(runner->Screenshot((out / "comet.png").string()));
    ASSERT_TRUE(runner->Tap(COMET));
    // Three frames, 0.05 s, leave the shot still on its way to the comet.
    runner->Frames(3);
    ASSERT_TRUE(runner->Screenshot((out / "comet-shot.png").string()));
    while (CometPictureShown()) {
        runner->Frames(1);
    }
    // Six frames after the hit, 0.1 s, the explosion has had time to open.
    runner->Frames(6);
    ASSERT_TRUE(runner->Screenshot((out / "comet-explosion.png").string()));
    WaitForAsteroid();
    runner->Wait(2.0);
    ASSERT_TRUE(runner->Screenshot((out / "asteroid.png").string()));
}

}  // namespace
