// The asset "TutorialConfig": the texts of the tutorial steps, indexed by step.
#pragma once

#include <cstdint>
#include <vector>

#include "core/OrderedMap.h"
#include "settings/SingleTutorialSettings.h"

namespace Settings {

class TutorialSettings {
public:
    TutorialSettings() = default;
    explicit TutorialSettings(std::vector<SingleTutorialSettings> tutorialSteps);
    TutorialSettings(const TutorialSettings&) = delete;
    TutorialSettings& operator=(const TutorialSettings&) = delete;
    TutorialSettings(TutorialSettings&&) = default;
    TutorialSettings& operator=(TutorialSettings&&) = default;

    // Builds TutorialSteps; a later record with the same step replaces an earlier one.
    void Init();

    const Core::OrderedMap<int32_t, const SingleTutorialSettings*>& TutorialSteps() const {
        return _tutorialStepsMap;
    }
    const SingleTutorialSettings* FindStep(int32_t step) const;  // nullptr when absent

private:
    std::vector<SingleTutorialSettings> _tutorialSteps;
    Core::OrderedMap<int32_t, const SingleTutorialSettings*> _tutorialStepsMap;
};

}  // namespace Settings
