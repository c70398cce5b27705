// One task of a branch: what counts, the target, the reward and the text.
#pragma once

#include <cstdint>
#include <string>

#include "settings/TaskType.h"

namespace Settings {

struct TaskSettings {
    int32_t Id = 0;  // position in its branch; the chain is 0, 1, 2, ...
    Settings::TaskType TaskType = Settings::TaskType::Unlock;
    // A positional format text: {0} is the ability's Name for ResearchAbility; {0} Count and
    // {1} Value for CollectResource; {0} Count for the other types. Checked at load.
    std::string Description;
    std::string Value;          // CollectResource: the resource id to collect
    int32_t Count = 0;          // the target; ResearchAbility: the ability id
    int32_t RewardCount = 0;    // reward amount
    bool IsHardReward = false;  // paid in "Hard" when set, else in "Soft"
    int32_t BranchId = 0;       // derived: the Id of the branch that lists the task
};

}  // namespace Settings
