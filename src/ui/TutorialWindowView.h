// The tutorial's text window: the current step's text, its second text half-way through the
// step, the reward text (in the reward colour, with a burst of "Soft" icons into the counter)
// when a rewarded step is finished, and the fade-out once the guided part is over. Its texts
// are those of the step it last showed: a step jumped over or without a record of its own
// leaves the window as it stands.
#pragma once

#include <cstdint>
#include <string>

#include "core/Subscription.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Tween.h"

namespace Engine::UI {
class CanvasGroup;
class Text;
}  // namespace Engine::UI
namespace Services {
class TutorialService;
}

namespace Views {

class ResourceAnimator;

class TutorialWindowView final : public Engine::Component {
public:
    // Seconds.
    static constexpr float FIRST_FADE_IN = 3.0f;    // the step-0 text on the very first start
    static constexpr float FIRST_STEP_WAIT = 0.2f;  // before the step-1 text replaces it
    static constexpr float STEP_WAIT = 2.0f;        // before a new step's text, without reward
    static constexpr float REWARD_WAIT = 1.0f;      // the reward text's time before the next
    static constexpr float FADE_OUT = 1.0f;         // once the guided part is over
    static constexpr Engine::Color TEXT_COLOR = Engine::Color::White();

    struct Parts {
        Engine::UI::CanvasGroup* canvasGroup = nullptr;  // the whole window's alpha
        Engine::UI::Text* text = nullptr;
        ResourceAnimator* resourceAnimator = nullptr;  // the reward's burst into the counter
        Engine::Color rewardColor = Engine::Color::White();
    };

    // Throws std::invalid_argument when a part is missing.
    explicit TutorialWindowView(Parts parts);

    // Before the component first runs.
    void Init(Services::TutorialService& tutorialService);

    // Shows the saved step: the window for steps 1 to 5 at once, step 0 fading in.
    void Setup();
    // The current step's text (or second text), or the reward text of the step last shown;
    // the label changes only when the text does.
    void UpdateText(bool isSecond, bool isReward);
    void TutorialNextStepHandler(int32_t reward);
    void HalfStepHandler();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowText(const std::string& text, const Engine::Color& color);
    Engine::Tween Fade(float alpha, float seconds);  // the whole window's alpha

    Parts _parts;
    Services::TutorialService* _tutorialService = nullptr;
    int32_t _shownStep = -1;  // the step whose texts the window shows; -1 before any
    Engine::Tween _sequence;
    Core::Subscription _stepUpdated;
    Core::Subscription _nextStep;
    Core::Subscription _halfStep;
};

}  // namespace Views
