// SaveDump: GlobalSave to JSON for the runner's "dump save".
#include "runner/SaveDump.h"

#include <string>

namespace Runner {

DumpJson SaveDump::Of(const Data::Pocket::ItemMap& items) {
    DumpJson values = DumpJson::object();
    for (const auto& [id, amount] : items) {
        // Narrowing to float loses the digits a float cannot hold: 16777217 would come out as
        // 16777216. A comparison with these numbers must allow for that.
        values[id] = FloatValue(static_cast<float>(amount));  // as the file keeps it
    }
    DumpJson pocket = DumpJson::object();
    pocket["Items"] = std::move(values);
    return pocket;
}

DumpJson SaveDump::Of(const Entities::Planet& planet) {
    const Entities::Planet::StoredMembers stored = planet.GetStoredMembers();
    DumpJson json = DumpJson::object();
    // A planet's two pockets are bare item maps, so they go to the same overload as the player's
    // pocket and get the same nesting.
    json["_planetPocket"] = Of(stored.PlanetPocket);
    json["_spaceShipPocket"] = Of(stored.SpaceShipPocket);
    json["_progress"] = FloatValue(stored.Progress);
    json["_mineSpeedLevel"] = stored.MineSpeedLevel;
    json["_shipSpeedLevel"] = stored.ShipSpeedLevel;
    json["_capacityLevel"] = stored.CapacityLevel;
    json["_isOpen"] = stored.IsOpen;
    json["_id"] = stored.Id;
    return json;
}

DumpJson SaveDump::Of(const Entities::Bench& bench) {
    const Entities::Bench::StoredMembers stored = bench.GetStoredMembers();
    DumpJson json = DumpJson::object();
    json["_benchId"] = stored.BenchId;
    json["_id"] = stored.Id;
    json["_recipeId"] = stored.RecipeId;
    json["_frozenResources"] = Of(stored.FrozenResources);
    json["_secondsPassed"] = FloatValue(stored.SecondsPassed);
    json["_isStarted"] = stored.IsStarted;
    return json;
}

DumpJson SaveDump::Of(const Entities::GlobalSave& save) {
    DumpJson json = DumpJson::object();
    json["PlayerPocket"] = Of(save.PlayerPocket.Items());
    DumpJson planets = DumpJson::object();
    for (const auto& [id, planet] : save.Planets) {
        // JSON object keys are strings, so the numeric id is converted. The planet is dereferenced
        // without a test, so an id must not be stored with an empty pointer.
        planets[std::to_string(id)] = Of(*planet);
    }
    json["Planets"] = std::move(planets);
    json["UnlockedAbilities"] = save.UnlockedAbilities;
    // Starting from an explicit array keeps a save without tasks as an empty list. The benches
    // below and the planets' object above begin the same way.
    DumpJson tasks = DumpJson::array();
    for (const Entities::GameTask& task : save.Tasks) {
        // The three key and value pairs form one object per task, appended in the order of the
        // save's list.
        tasks.push_back(
            {{"BranchId", task.BranchId}, {"Id", task.Id}, {"CurrentCount", task.CurrentCount}});
    }
    json["Tasks"] = std::move(tasks);
    DumpJson workshops = DumpJson::array();
    for (const auto& bench : save.Workshops) {
        // The overload for benches serves this list and the recyclings alike, so a member added
        // there shows up in both.
        workshops.push_back(Of(*bench));
    }
    json["Workshops"] = std::move(workshops);
    DumpJson recyclings = DumpJson::array();
    for (const auto& bench : save.Recyclings) {
        recyclings.push_back(Of(*bench));
    }
    json["Recyclings"] = std::move(recyclings);
    json["LastFirstBenchUnlockedRecepie"] = save.LastFirstBenchUnlockedRecepie;
    json["LastSecondBenchUnlockedRecepie"] = save.LastSecondBenchUnlockedRecepie;
    // The three slots are written out by index, so a further slot would stay out of the dump until
    // it is added here.
    json["Boosts"] = {save.Boosts[0], save.Boosts[1], save.Boosts[2]};
    json["BoostPlanetId"] = save.BoostPlanetId;
    json["TutorialStep"] = save.TutorialStep;
    json["LastUpdatedTime"] = save.LastUpdatedTime;
    return json;
}

}  // namespace Runner
