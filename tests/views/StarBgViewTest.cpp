// The star backdrop: about half the stars twinkle at once, the others fade in linearly over
// one to three seconds; a twinkling star dims to its drawn alpha and a fifth of its size and
// comes back, loop after loop, and never vanishes.
#include "views/StarBgView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"

namespace {

using Engine::Color;
using Engine::Vector3;
using Views::StarBgView;

constexpr float STEP = 1.0f / 60.0f;

class StarBgViewTest : public testing::Test {
protected:
    // `count` stars under a backdrop, handed to its view before it wakes (as the world
    // builder does) or, with `afterWaking`, once it is awake.
    void MakeStars(int count, const Vector3& scale, bool afterWaking = false) {
        auto& backdrop = context.GetScene().CreateObject("Backdrop");
        // With afterWaking false the backdrop sleeps while its stars are added, and the
        // SetActive(true) below wakes it with the full list. With true it is awake from here on,
        // so each AddStar reaches a running view.
        backdrop.SetActive(afterWaking);
        view = &backdrop.AddComponent<StarBgView>();
        for (int i = 0; i < count; ++i) {
            auto& object = backdrop.CreateChild("Star " + std::to_string(i));
            object.GetTransform().SetLocalScale(scale);
            sprites.push_back(&object.AddComponent<Engine::SpriteRenderer>());
            // Sprites and stars are filled in the same order, so one index names the same star in
            // sprites, in stars and in the view. The tests rely on that pairing throughout.
            view->AddStar(*sprites.back());
        }
        backdrop.SetActive(true);
        // The addresses are taken after the last AddStar, so they don't depend on whether the
        // view's storage moves while it grows.
        for (std::size_t i = 0; i < view->StarCount(); ++i) {
            stars.push_back(&view->StarAt(i));
        }
    }
    void Run(float seconds) {
        // Runs whole frames until the summed time reaches the limit, so it may overshoot by up to
        // about one STEP; 3.1 s takes about 186 frames.
        for (float t = 0.0f; t < seconds; t += STEP) {
            context.Frame(STEP);
        }
    }
    const Vector3& ScaleOf(std::size_t star) const {
        return sprites[star]->GetTransform().LocalScale();
    }

    // The fixed seed makes the random draws repeat from run to run, so a count such as the number
    // of late stars doesn't vary between runs.
    Engine::EngineContext context{7};
    StarBgView* view = nullptr;
    std::vector<Engine::SpriteRenderer*> sprites;
    std::vector<const StarBgView::Star*> stars;
};

TEST_F(StarBgViewTest, HalfTwinkleAtOnceAndTheOthersFadeInLinearlyFirst) {
    MakeStars(200, Vector3::One());
    int late = 0;
    for (std::size_t i = 0; i < stars.size(); ++i) {
        // No frame has run yet, so the colours checked here are the ones given on waking: clear
        // for a star still to fade in, white for one already twinkling.
        if (!stars[i]->Started()) {
            ++late;
            EXPECT_EQ(sprites[i]->GetColor(), Color::Clear());
            EXPECT_GE(stars[i]->StartTweenDelta(), StarBgView::LATE_FADE_IN_MIN);
            EXPECT_LE(stars[i]->StartTweenDelta(), StarBgView::LATE_FADE_IN_MAX);
        } else {
            EXPECT_EQ(sprites[i]->GetColor(), Color::White());
            EXPECT_GT(stars[i]->TwinkleLoop(), 0.0f);
        }
    }
    // Even odds over 200 stars give about 100 late ones with a standard deviation near 7, so the
    // accepted 71 to 129 leaves roughly four deviations on either side.
    EXPECT_GT(late, 70);
    EXPECT_LT(late, 130);

    std::vector<float> delta(stars.size());
    for (std::size_t i = 0; i < stars.size(); ++i) {
        // Started() changes as the fades finish, so the early stars are marked now, with a delta
        // of 0 that the loop below skips.
        delta[i] = stars[i]->Started() ? 0.0f : stars[i]->StartTweenDelta();
    }
    // 182 frames reach about 3.03 s, which includes the first frame after even a full three-second
    // fade.
    for (int frame = 1; frame <= 3 * 60 + 2; ++frame) {
        context.Frame(STEP);
        const float elapsed = static_cast<float>(frame) * STEP;
        for (std::size_t i = 0; i < stars.size(); ++i) {
            // Each late star is checked during its fade and on the single frame after it; later
            // its twinkle may already be changing the colour. With a delta of 1.51 s, frame 90
            // (1.5 s) expects alpha 0.993, frame 91 (1.517 s) expects a started white star, and
            // frame 92 (1.533 s) is skipped.
            if (delta[i] == 0.0f || elapsed > delta[i] + STEP) {
                continue;
            }
            SCOPED_TRACE(testing::Message() << "star " << i << " at " << elapsed << " s");
            if (elapsed <= delta[i]) {
                EXPECT_FALSE(stars[i]->Started());
                // Red must be full from the first frame of the fade, so that alpha alone carries
                // it and the star doesn't brighten out of black.
                EXPECT_EQ(sprites[i]->GetColor().r, 1.0f);
                EXPECT_NEAR(sprites[i]->Alpha(), elapsed / delta[i], 1e-4f);
            } else {  // the first frame past the fade-in: opaque and twinkling
                EXPECT_TRUE(stars[i]->Started());
                EXPECT_EQ(sprites[i]->GetColor(), Color::White());
                EXPECT_GT(stars[i]->TwinkleLoop(), 0.0f);
            }
        }
    }
    for (const StarBgView::Star* star : stars) {
        EXPECT_TRUE(star->Started());
    }
}

TEST_F(StarBgViewTest, ATwinkleDimsToTheDrawnAlphaAndAFifthOfTheSizeAndComesBack) {
    // Unequal sides show that the twinkle scales the star's own size: y must stay 1.5 times x at
    // every moment, which a fixed target size would break.
    const Vector3 full{2.0f, 3.0f, 1.0f};
    MakeStars(40, full);
    Run(3.1f);  // every late star has faded in
    std::vector<float> lowestAlpha(stars.size(), 1.0f);
    std::vector<float> lowestX(stars.size(), full.x);
    std::vector<bool> backToFull(stars.size(), false);
    for (int frame = 0; frame < 14 * 60; ++frame) {  // more than two of the longest loops
        context.Frame(STEP);
        for (std::size_t i = 0; i < stars.size(); ++i) {
            const Vector3 scale = ScaleOf(i);
            lowestAlpha[i] = std::min(lowestAlpha[i], sprites[i]->Alpha());
            lowestX[i] = std::min(lowestX[i], scale.x);
            // Full size counts as a return only after the star has been seen smaller, so the rest
            // before its first dimming doesn't pass for one. The exact comparison means the star
            // must land on its original scale without drift.
            if (lowestX[i] < full.x && scale == full) {
                backToFull[i] = true;
            }
            // Size and alpha change together, on one curve.
            const float shrunk = (full.x - scale.x) / (full.x - full.x * StarBgView::FADE_SCALE);
            // Both values run from 0 at full look to 1 at the dimmest. With x going from 2 down to
            // 0.4 and a drawn alpha of 0.4, a star at x = 1.2 has shrunk 0.8 / 1.6 = 0.5 and must
            // show alpha 0.7, since 0.3 / 0.6 = 0.5.
            const float dimmed = (1.0f - sprites[i]->Alpha()) / (1.0f - stars[i]->FadeColor().a);
            EXPECT_NEAR(shrunk, dimmed, 1e-4f);
            EXPECT_NEAR(scale.y / scale.x, full.y / full.x, 1e-5f);
        }
    }
    for (std::size_t i = 0; i < stars.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "star " << i);
        const StarBgView::Star& star = *stars[i];
        EXPECT_LE(star.FadeColor().a, StarBgView::FADE_ALPHA_MAX);
        EXPECT_NEAR(lowestAlpha[i], star.FadeColor().a, 1e-6f);  // reached, never passed
        EXPECT_NEAR(lowestX[i], full.x * StarBgView::FADE_SCALE, 1e-6f);
        EXPECT_TRUE(backToFull[i]);
        // A loop holds two rests, one at each end, and two changes, down and back up.
        EXPECT_FLOAT_EQ(star.TwinkleLoop(),
                        2.0f * star.TwinkleWait() + 2.0f * star.TwinkleChange());
        EXPECT_GE(star.TwinkleWait(), StarBgView::TWINKLE_WAIT_MIN);
        EXPECT_LE(star.TwinkleWait(), StarBgView::TWINKLE_WAIT_MAX);
        EXPECT_GE(star.TwinkleChange(), StarBgView::TWINKLE_CHANGE_MIN);
        EXPECT_LE(star.TwinkleChange(), StarBgView::TWINKLE_CHANGE_MAX);
    }
}

TEST_F(StarBgViewTest, TheLoopRestsFadesRestsAndReturnsOnItsOwnTimings) {
    MakeStars(1, Vector3::One());
    const StarBgView::Star& star = *stars[0];
    view->StartTween(0);  // from now on, early or late
    const float wait = star.TwinkleWait();
    const float change = star.TwinkleChange();
    const float loop = 2.0f * (wait + change);
    context.Frame(STEP);  // the sequence starts on the frame after it was made
    // Two and a half loops take the time past its wrap twice, so the later passes must repeat the
    // timings of the first.
    for (int frame = 0; frame < static_cast<int>(2.5f * loop * 60.0f); ++frame) {
        context.Frame(STEP);
        // The loop time is read from the view after the frame, so the expected stretch is chosen
        // by the view's own clock and no second count can drift from it.
        const float t = view->TwinkleTime(0);
        const float x = ScaleOf(0).x;
        SCOPED_TRACE(testing::Message() << "loop time " << t);
        // With a wait of 1 s and a change of 2 s, for instance, the loop lasts 6 s: full size
        // before 1, shrinking until 3, small until 4, then growing until 6.
        if (t < wait) {
            EXPECT_FLOAT_EQ(x, 1.0f);
        } else if (t >= wait + change && t < 2.0f * wait + change) {
            EXPECT_NEAR(x, StarBgView::FADE_SCALE, 1e-6f);
            EXPECT_NEAR(sprites[0]->Alpha(), star.FadeColor().a, 1e-6f);
        } else {
            // Shrinking and growing share this check, which asks only for a size strictly between
            // the two ends.
            EXPECT_GT(x, StarBgView::FADE_SCALE);
            EXPECT_LT(x, 1.0f);
        }
    }
}

TEST_F(StarBgViewTest, StarsAddedToAnAwakeBackdropGetTheirLooksAtOnceAndTwinkle) {
    MakeStars(40, Vector3::One(), true);
    for (std::size_t i = 0; i < stars.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "star " << i);
        // MakeStars ran no frame, so the drawn alpha and the starting colour must already be set
        // by the time AddStar returns.
        EXPECT_LE(stars[i]->FadeColor().a, StarBgView::FADE_ALPHA_MAX);
        if (stars[i]->Started()) {
            EXPECT_EQ(sprites[i]->GetColor(), Color::White());
        } else {
            EXPECT_EQ(sprites[i]->GetColor(), Color::Clear());
            EXPECT_GE(stars[i]->StartTweenDelta(), StarBgView::LATE_FADE_IN_MIN);
        }
    }
    Run(3.1f);
    for (const StarBgView::Star* star : stars) {
        EXPECT_TRUE(star->Started());
        EXPECT_GT(star->TwinkleLoop(), 0.0f);
    }
}

// Moves the camera during the frame's updates, after the backdrop's own update.
class Pan final : public Engine::Component {
public:
    explicit Pan(Engine::Transform& camera) : _camera(camera) {}
    // Only stores the target; the camera moves at the next Update.
    void To(float x) { _to = x; }

protected:
    void Update() override { _camera.SetPosition({_to, 100.0f, 0.0f}); }

private:
    Engine::Transform& _camera;
    float _to = 0.0f;
};

// Two backdrops built alike from the same seed, one seen whole, the other by a camera looking
// away until a pan brings its stars into view: from that frame on they look the same.
TEST(StarBgViewCulling, AStarComingIntoViewTakesTheLookItHasAtThatTime) {
    struct Sky {
        // Each sky has its own context with the same seed, so both draw the same timings and
        // differ only in where their camera looks.
        Engine::EngineContext context{11};
        Engine::Camera* camera = nullptr;
        StarBgView* view = nullptr;
        std::vector<Engine::SpriteRenderer*> sprites;

        explicit Sky(float cameraX) {
            auto& rig = context.GetScene().CreateObject("Camera");
            rig.GetTransform().SetPosition({cameraX, 100.0f, 0.0f});
            camera = &rig.AddComponent<Engine::Camera>();
            camera->SetOrthographicSize(10.0f);
            auto& backdrop = context.GetScene().CreateObject("Backdrop");
            backdrop.SetActive(false);
            view = &backdrop.AddComponent<StarBgView>();
            // The other tests set no camera and their stars still animate, so it is the camera
            // that lets the view leave stars alone.
            view->SetCamera(*camera);
            for (int i = 0; i < 30; ++i) {
                auto& star = backdrop.CreateChild("Star " + std::to_string(i));
                // The stars span x from -8 to 6.5 and z from -3 to 3, far from a camera at x =
                // 500.
                star.GetTransform().SetLocalPosition(
                    {-8.0f + 0.5f * static_cast<float>(i), 0.0f, static_cast<float>(i % 7) - 3.0f});
                Engine::Sprite picture;
                picture.size = {1.5f, 1.5f};
                sprites.push_back(&star.AddComponent<Engine::SpriteRenderer>(picture));
                view->AddStar(*sprites.back());
            }
            backdrop.SetActive(true);
            pan = &context.GetScene().CreateObject("Pan").AddComponent<Pan>(rig.GetTransform());
            // Without this the target would still be 0, and the first frame would bring the camera
            // that should look away right over the stars.
            pan->To(cameraX);
        }
        // The nullptr initializer runs before the constructor body although it stands below it, so
        // the pointer set there survives.
        Pan* pan = nullptr;
    };
    Sky seen(0.0f);
    Sky away(500.0f);
    // Both skies advance frame by frame together, so they stand at the same time whenever they are
    // compared.
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            seen.context.Frame(STEP);
            away.context.Frame(STEP);
        }
    };
    // Five seconds is longer than any late fade-in, so the stars are all in their loops by now.
    frames(5 * 60);
    bool differed = false;
    for (std::size_t i = 0; i < seen.sprites.size(); ++i) {
        // One differing scale is enough. Without this check the comparisons below would also pass
        // if the view never skipped a star, and would prove nothing about catching up.
        differed = differed || seen.sprites[i]->GetTransform().LocalScale() !=
                                   away.sprites[i]->GetTransform().LocalScale();
    }
    EXPECT_TRUE(differed) << "out of view, the stars were left as they were";

    for (int pan = 0; pan < 3; ++pan) {
        // The camera arrives after the backdrop's update, so a look settled in that update alone
        // would be a frame too late for the comparison.
        away.pan->To(0.0f);  // moved during this frame's updates
        frames(1);
        for (std::size_t i = 0; i < seen.sprites.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "star " << i << ", pan " << pan);
            // Exact equality: a star that was left alone must get the very values its twin has,
            // not come close to them or ease towards them.
            EXPECT_EQ(away.sprites[i]->GetColor(), seen.sprites[i]->GetColor());
            EXPECT_EQ(away.sprites[i]->GetTransform().LocalScale(),
                      seen.sprites[i]->GetTransform().LocalScale());
        }
        away.pan->To(500.0f);
        // With the one frame in view, the pans lie 98 frames apart, about 1.63 s, so the stars are
        // met at different points of their loops.
        frames(97);
    }
}

}  // namespace
