// TutorialWindowView: the step texts, the reward text and burst, and the window's fades.
#include "ui/TutorialWindowView.h"

#include <stdexcept>
#include <string>

#include "engine/EngineContext.h"
#include "engine/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/TutorialService.h"
#include "settings/TutorialSettings.h"
#include "ui/ResourceAnimator.h"

namespace Views {

namespace Steps = Services::TutorialSteps;

// Tutorial events drive one label, one window alpha and one tween sequence. Init must come before
// Awake, which subscribes and then shows the current step through Setup. A finished step goes to
// TutorialNextStepHandler, which may show a reward text first and writes the new step's text after
// a wait, while the half step swaps the text at once. _shownStep ties these together: it names the
// step whose text was last written, and the reward text is looked up by it.
TutorialWindowView::TutorialWindowView(Parts parts) : _parts(parts) {
    if (_parts.canvasGroup == nullptr || _parts.text == nullptr ||
        _parts.resourceAnimator == nullptr) {
        throw std::invalid_argument("the tutorial window needs its group, label and burst");
    }
}

void TutorialWindowView::Init(Services::TutorialService& tutorialService) {
    _tutorialService = &tutorialService;
}

void TutorialWindowView::Awake() {
    if (_tutorialService == nullptr) {
        return;
    }
    _stepUpdated = _tutorialService->OnTutorialStepUpdated.Subscribe([this] { Setup(); });
    _nextStep = _tutorialService->OnNextTutorialStep.Subscribe(
        [this](int32_t reward) { TutorialNextStepHandler(reward); });
    _halfStep = _tutorialService->OnTutorialHalfStep.Subscribe([this] { HalfStepHandler(); });
    Setup();
}

void TutorialWindowView::OnDestroy() {
    _stepUpdated.Reset();
    _nextStep.Reset();
    _halfStep.Reset();
    // The sequence can hold a callback into this object, so it must not outlive it.
    _sequence.Kill();
}

void TutorialWindowView::Setup() {
    // A fade still running would overwrite the alpha set below.
    _sequence.Kill();
    const int32_t step = _tutorialService->TutorialStep();
    const bool shown = step > Steps::SHIP_ARRIVAL && !_tutorialService->IsTutorialComplete();
    _parts.canvasGroup->SetAlpha(shown ? 1.0f : 0.0f);
    if (_tutorialService->IsTutorialComplete()) {
        return;
    }
    // Written before the fade starts, so the label already holds its text as the window appears.
    UpdateText(false, false);
    if (step == Steps::SHIP_ARRIVAL) {
        _sequence = Fade(1.0f, FIRST_FADE_IN);
        _sequence.SetEase(Engine::Ease::Linear).SetTarget(this).SetLink(GetGameObject());
    }
}

void TutorialWindowView::UpdateText(bool isSecond, bool isReward) {
    const Settings::TutorialSettings& config = _tutorialService->Config();
    if (isReward) {
        // The step just finished is the one last shown: steps may be jumped over.
        const Settings::SingleTutorialSettings* finished = config.FindStep(_shownStep);
        if (finished != nullptr && !finished->RewardText.empty()) {
            ShowText(finished->RewardText, _parts.rewardColor);
        }
        return;
    }
    const int32_t step = _tutorialService->TutorialStep();
    const Settings::SingleTutorialSettings* current = config.FindStep(step);
    if (current == nullptr) {
        return;  // a step without texts keeps what the window says
    }
    const std::string& text = isSecond ? current->SecondText : current->Text;
    if (text.empty()) {
        return;
    }
    // Reached only when there is a text to show. If step 2 is on screen and step 3 has no text,
    // this stays 2, and the next reward text is still looked up under step 2.
    _shownStep = step;
    ShowText(text, TEXT_COLOR);
}

void TutorialWindowView::ShowText(const std::string& text, const Engine::Color& color) {
    Engine::UI::Text& label = *_parts.text;
    if (label.GetText() != text) {
        label.SetText(text);
    }
    // Set even when the text is unchanged, because the same words may have to switch between the
    // reward colour and the normal one.
    label.SetColor(color);
}

void TutorialWindowView::TutorialNextStepHandler(int32_t reward) {
    // The previous step's wait must never overwrite the newer text.
    _sequence.Kill();
    float wait = STEP_WAIT;
    if (reward > 0) {
        ResourceAnimator& burst = *_parts.resourceAnimator;
        const Engine::UI::RectTransform& origin = _parts.text->GetRectTransform();
        // The burst starts from the label; without a canvas its holder stays where it was.
        if (const Engine::UI::Canvas* canvas = origin.GetCanvas()) {
            burst.SetImagesHolderPosition(canvas->CanvasToScreen(origin.CanvasPosition()));
        }
        burst.Play();
        wait = REWARD_WAIT;
        // Must run while _shownStep still names the finished step; the callback below moves it on
        // after the wait.
        UpdateText(false, true);
    }
    const int32_t step = _tutorialService->TutorialStep();
    if (step == Steps::BUY_FIRST_PLANET) {
        // Placed after the reward branch so that it overrides either wait: this step waits 0.2
        // seconds even with a reward.
        wait = FIRST_STEP_WAIT;
    }
    Engine::TweenManager& tweens = Context().Tweens();
    _sequence = tweens.CreateSequence();
    _sequence.SetTarget(this).SetLink(GetGameObject());
    _sequence.AppendInterval(wait);
    if (!_tutorialService->IsTutorialComplete()) {
        // A step reached during the first fade-in finishes it.
        _sequence.Insert(0.0f, Fade(1.0f, wait));
        _sequence.AppendCallback([this] { UpdateText(false, false); });
    } else {
        // Appended, so the fade begins after the wait: with a reward the text stays for 1 second
        // and is gone at 2.
        _sequence.Append(Fade(0.0f, FADE_OUT));
    }
    _sequence.Play();
}

Engine::Tween TutorialWindowView::Fade(float alpha, float seconds) {
    Engine::UI::CanvasGroup* group = _parts.canvasGroup;
    return Context().Tweens().To([group] { return group->Alpha(); },
                                 [group](float value) { group->SetAlpha(value); }, alpha, seconds);
}

void TutorialWindowView::HalfStepHandler() {
    UpdateText(true, false);
}

}  // namespace Views
