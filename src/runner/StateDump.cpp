// StateDump: the services' state to JSON for the runner's "dump state".
#include "runner/StateDump.h"

#include <string>

#include "core/MainInstaller.h"
#include "services/ActiveTask.h"
#include "settings/BoostType.h"
#include "settings/ResourceType.h"
#include "settings/TaskType.h"

namespace Runner {

// Builds one JSON object section by section from the services that the installer hands out: clock,
// tutorial step, tasks, boosts, multipliers and wallet. Each list is filled in a local value first
// and then moved into the result. Nothing is cached between calls, so a dump shows the state at
// the moment it is asked for.
DumpJson StateDump::Of(const Core::MainInstaller& services) {
    DumpJson state = DumpJson::object();

    const Core::TimeService& clock = services.Clock();
    state["clock"] = {{"time", clock.CurrentTime()},
                      {"paused", clock.IsPaused()},
                      {"catchUpPending", clock.IsCatchUpPending()},
                      {"lastCatchUp", clock.LastCatchUpSeconds()}};
    state["tutorialStep"] = services.Tutorial().TutorialStep();

    DumpJson tasks = DumpJson::array();
    for (const auto& task : services.Tasks().CurrentTasks()) {
        const Settings::TaskSettings& settings = task->Settings();
        // CheckIfCanClose wants somewhere to put a task; only its yes or no is used here.
        Services::ActiveTask* active = nullptr;
        // Whether a task is finished is the task service's answer, not a comparison of the
        // progress and target written below.
        const bool finished =
            services.Tasks().CheckIfCanClose(settings.BranchId, settings.Id, active);
        DumpJson row = DumpJson::object();
        row["branch"] = settings.BranchId;
        row["id"] = settings.Id;
        row["type"] = std::string(Settings::ToName(settings.TaskType));
        row["progress"] = task->Count();
        row["target"] = Services::TaskService::Target(settings);
        row["finished"] = finished;
        tasks.push_back(std::move(row));
    }
    state["tasks"] = std::move(tasks);

    // A list of names, unrelated to the task pointer of the same name, whose scope ended with the
    // loop above.
    DumpJson active = DumpJson::array();
    for (const Settings::BoostType type : services.Boosts().ActiveBoosts()) {
        active.push_back(std::string(Settings::ToName(type)));
    }
    state["boosts"] = {{"active", std::move(active)},
                       {"planet", services.Boosts().PlanetBoostId()}};

    const Services::AbilityService& abilities = services.Abilities();
    state["multipliers"] = {{"MiningRate", FloatValue(abilities.MiningRateMultiplier())},
                            {"ShipSpeed", FloatValue(abilities.ShipSpeedMultiplier())},
                            {"ShipCargo", FloatValue(abilities.ShipCargoMultiplier())},
                            {"Workshop", FloatValue(abilities.WorkshopMultiplier())},
                            {"Recycling", FloatValue(abilities.RecyclingMultiplier())}};

    DumpJson wallet = DumpJson::object();
    // The types are listed by hand, so a further ResourceType shows up in the dump only once it is
    // added here.
    for (const Settings::ResourceType type :
         {Settings::ResourceType::None, Settings::ResourceType::Ore, Settings::ResourceType::Alloy,
          Settings::ResourceType::Item}) {
        DumpJson list = DumpJson::object();
        // A null list means there is nothing to walk; the type still gets its key, with an empty
        // object.
        if (const auto* demands = services.Pocket().ResourcesWithCount(type)) {
            for (const Data::ResourceDemand& demand : *demands) {
                // Keyed by resource id, so if an id came twice the later count would replace the
                // earlier one.
                list[demand.Id] = demand.Value;
            }
        }
        wallet[std::string(Settings::ToName(type))] = std::move(list);
    }
    state["wallet"] = std::move(wallet);
    return state;
}

}  // namespace Runner
