// The step index of the tutorial texts.
#include "settings/TutorialSettings.h"

#include <utility>

namespace Settings {

// Owns the tutorial step records and looks them up through pointers into its own vector, which
// Init has to index before FindStep can find anything.
TutorialSettings::TutorialSettings(std::vector<SingleTutorialSettings> tutorialSteps)
    : _tutorialSteps(std::move(tutorialSteps)) {}

void TutorialSettings::Init() {
    // Clearing first drops pointers from an earlier Init.
    _tutorialStepsMap.clear();
    for (const SingleTutorialSettings& step : _tutorialSteps) {
        _tutorialStepsMap.Set(step.Id, &step);
    }
}

const SingleTutorialSettings* TutorialSettings::FindStep(int32_t step) const {
    const SingleTutorialSettings* const* found = _tutorialStepsMap.TryGet(step);
    return found ? *found : nullptr;
}

}  // namespace Settings
