// The game's state as dump JSON for "dump state": the clock, the tutorial step, the active
// tasks with their progress and target, the boosts, the five multipliers and the wallet's
// per-type lists.
#pragma once

#include "runner/DumpJson.h"

namespace Core {
class MainInstaller;
}

namespace Runner {

class StateDump {
public:
    static DumpJson Of(const Core::MainInstaller& services);
};

}  // namespace Runner
