// MemorySaveStorage: stored members copied in and out, with failures on request.
#include "services/MemorySaveStorage.h"

namespace Services {

namespace {

// A file keeps each pocket amount as the nearest float.
Data::Pocket::ItemMap AsStored(const Data::Pocket::ItemMap& items) {
    // Narrowing to float loses digits on large amounts, as a file does: 16777217 comes back as
    // 16777216.
    Data::Pocket::ItemMap stored;
    for (const auto& [id, amount] : items) {
        stored.TryAdd(id, static_cast<float>(amount));
    }
    return stored;
}

}  // namespace

ISaveStorage::LoadResult MemorySaveStorage::Load() {
    LoadResult result;
    if (_failNextLoad) {
        // The request covers one load only; the stored record is untouched, so the next load
        // returns it.
        _failNextLoad = false;
        result.Status = LoadStatus::Failed;
        result.Reason = "the stored record is unreadable";
        return result;
    }
    if (_stored == nullptr) {
        result.Status = LoadStatus::NoSave;
        return result;
    }
    result.Status = LoadStatus::Loaded;
    result.Save = CopyStoredMembers(*_stored);
    return result;
}

bool MemorySaveStorage::Store(const Entities::GlobalSave& save) {
    // A refused store leaves both the earlier record and the store count as they were.
    if (_failStores) {
        return false;
    }
    // The copy is complete before it replaces the old record, so an exception while copying leaves
    // the old one in place.
    _stored = CopyStoredMembers(save);
    ++_storeCount;
    return true;
}

// Builds a new record member by member, because planets and benches are held by unique_ptr and
// must be rebuilt. A member not copied here keeps its default value in the stored record.
std::unique_ptr<Entities::GlobalSave> MemorySaveStorage::CopyStoredMembers(
    const Entities::GlobalSave& save) {
    auto copy = std::make_unique<Entities::GlobalSave>();
    copy->PlayerPocket.Restore(AsStored(save.PlayerPocket.Items()));
    for (const auto& [id, planet] : save.Planets) {
        auto planetCopy = std::make_unique<Entities::Planet>();
        // A local value, so rounding the two pockets below does not alter the caller's planet.
        Entities::Planet::StoredMembers stored = planet->GetStoredMembers();
        stored.PlanetPocket = AsStored(stored.PlanetPocket);
        stored.SpaceShipPocket = AsStored(stored.SpaceShipPocket);
        planetCopy->RestoreStoredMembers(std::move(stored));
        copy->Planets.TryAdd(id, std::move(planetCopy));
    }
    copy->UnlockedAbilities = save.UnlockedAbilities;
    copy->Tasks = save.Tasks;
    // Shared by both bench lists. Each bench is created from its two ids, then given its remaining
    // stored members, and list order is kept.
    const auto copyBenches = [](const std::vector<std::unique_ptr<Entities::Bench>>& benches,
                                std::vector<std::unique_ptr<Entities::Bench>>& into) {
        for (const auto& bench : benches) {
            auto benchCopy = std::make_unique<Entities::Bench>(bench->BenchId(), bench->Id());
            Entities::Bench::StoredMembers stored = bench->GetStoredMembers();
            stored.FrozenResources = AsStored(stored.FrozenResources);
            benchCopy->RestoreStoredMembers(std::move(stored));
            into.push_back(std::move(benchCopy));
        }
    };
    copyBenches(save.Workshops, copy->Workshops);
    copyBenches(save.Recyclings, copy->Recyclings);
    copy->LastFirstBenchUnlockedRecepie = save.LastFirstBenchUnlockedRecepie;
    copy->LastSecondBenchUnlockedRecepie = save.LastSecondBenchUnlockedRecepie;
    copy->Boosts = save.Boosts;
    copy->BoostPlanetId = save.BoostPlanetId;
    copy->TutorialStep = save.TutorialStep;
    copy->LastUpdatedTime = save.LastUpdatedTime;
    return copy;
}

}  // namespace Services
