// The texts of one tutorial step.
#pragma once

#include <cstdint>
#include <string>

namespace Settings {

struct SingleTutorialSettings {
    int32_t Id = 0;              // the tutorial step
    std::string Text;            // shown during the step
    bool HasSecondText = false;  // the step shows SecondText after its first half
    std::string SecondText;
    std::string RewardText;  // shown once the step is completed with a reward
};

}  // namespace Settings
