// PlayerPocketService: credits, affordability, all-or-nothing purchases and the per-type
// count lists rebuilt from the player's pocket.
#include "services/PlayerPocketService.h"

#include <algorithm>

#include "data/Pocket.h"
#include "data/Rounding.h"
#include "entities/GlobalSave.h"
#include "services/PlayerSavesService.h"
#include "settings/SettingsService.h"

namespace Services {

// Keeps two parallel lists per resource type, the ids and their whole-number counts, derived from
// the fractional amounts in the player's pocket. Init subscribes to the current pocket and fills
// the lists, so it has to run before they are read and again when the save record is replaced.
// After that a change in the pocket reaches RebuildResourcesLists, which updates one count and
// raises OnResourcesUpdated. Purchases check first and then spend through the pocket, so they
// refresh the lists by the same path.
PlayerPocketService::PlayerPocketService(const Settings::SettingsService& settingsService,
                                         PlayerSavesService& savesService)
    : _resourcesConfig(settingsService.GameResources()), _savesService(savesService) {
    for (const auto& [id, resource] : _resourcesConfig) {
        _typeById.emplace(id, resource.ResourceType);
    }
}

void PlayerPocketService::Init() {
    Data::Pocket* pocket = PlayerPocket();
    // Old state is dropped before the null check, so without a save no counts from an earlier
    // pocket remain.
    _pocketSubscription.Reset();
    _resourcesByType.clear();
    _resourcesWithCount.clear();
    if (pocket == nullptr) {
        return;
    }
    _pocketSubscription = pocket->OnItemChanged.Subscribe(
        [this](const std::string& id) { RebuildResourcesLists(id); });

    // Each type met is refilled once after the loop: three ids of one type raise
    // OnResourcesUpdated once, not three times.
    std::vector<Settings::ResourceType> typesMet;
    for (const auto& [id, amount] : pocket->Items()) {
        Settings::ResourceType type{};
        if (!FindType(id, type)) {
            continue;
        }
        List(type, id);
        if (std::find(typesMet.begin(), typesMet.end(), type) == typesMet.end()) {
            typesMet.push_back(type);
        }
    }
    for (const Settings::ResourceType type : typesMet) {
        RebuildResourceContainers(type);
    }
}

// Ends the list updates; the lists themselves keep their last counts.
void PlayerPocketService::Dispose() {
    _pocketSubscription.Reset();
}

void PlayerPocketService::AddResource(const std::string& id, float value) {
    Data::Pocket* pocket = PlayerPocket();
    if (pocket == nullptr) {
        return;
    }
    // The pocket changes first, so handlers of OnResourceAdded read the new amount.
    pocket->AddResource(id, value);
    OnResourceAdded.Raise(id, value);
}

double PlayerPocketService::GetResource(const std::string& id) const {
    const Data::Pocket* pocket = PlayerPocket();
    return pocket != nullptr ? pocket->GetResourceValue(id) : 0.0;
}

bool PlayerPocketService::CanBuy(const Data::ResourceDemand& demand) const {
    if (PlayerPocket() == nullptr) {
        return false;
    }
    // The fractional amount is compared with a whole price, which agrees with the floored count in
    // the lists: 4.9 counts as 4 and cannot pay 5.
    return GetResource(demand.Id) >= static_cast<double>(demand.Value);
}

// An empty list is affordable as long as there is a save.
bool PlayerPocketService::CanBuy(const DemandList& demands) const {
    if (PlayerPocket() == nullptr) {
        return false;
    }
    for (const Data::ResourceDemand& demand : demands) {
        if (!CanBuy(demand)) {
            return false;
        }
    }
    return true;
}

// A null list can never be bought, unlike an empty one.
bool PlayerPocketService::CanBuy(const DemandList* demands) const {
    return demands != nullptr && CanBuy(*demands);
}

bool PlayerPocketService::TryBuy(const Data::ResourceDemand& demand) {
    if (!CanBuy(demand)) {
        return false;
    }
    SpendResource(demand.Id, demand.Value);
    return true;
}

bool PlayerPocketService::TryBuy(const DemandList& demands) {
    // The whole list is checked before the first spend, so a refused purchase takes nothing.
    if (!CanBuy(demands)) {
        return false;
    }
    for (const Data::ResourceDemand& demand : demands) {
        SpendResource(demand.Id, demand.Value);
    }
    return true;
}

bool PlayerPocketService::TryBuy(const DemandList* demands) {
    return demands != nullptr && TryBuy(*demands);
}

void PlayerPocketService::SpendResource(const std::string& id, std::int32_t value) {
    if (Data::Pocket* pocket = PlayerPocket()) {
        // Converted to double before negating, so even the lowest int32 does not overflow.
        // Spending raises no OnResourceAdded.
        pocket->AddResource(id, -static_cast<double>(value));
    }
}

// Sets the final amount outright; `credited` is not added to it but only reported, and only when
// positive.
void PlayerPocketService::SettleResource(const std::string& id, double amount, float credited) {
    Data::Pocket* pocket = PlayerPocket();
    if (pocket == nullptr) {
        return;
    }
    pocket->SetResource(id, amount);
    if (credited > 0.0f) {
        OnResourceAdded.Raise(id, credited);
    }
}

void PlayerPocketService::RebuildResourcesLists(const std::string& id) {
    Settings::ResourceType type{};
    if (!FindType(id, type)) {
        return;  // not in the catalogue: held, but listed under no type
    }
    const std::size_t position = List(type, id);
    // Every other count of the type is current (each change of the pocket comes through
    // here), so refreshing the changed one gives what a full refill gives, at a fraction of
    // the cost a catch-up of many bench cycles would pay.
    std::vector<ListedId>& ids = IdList(type);
    DemandList& counts = CountList(type);
    const Data::Pocket* pocket = PlayerPocket();
    // Two cases allow the quick update. With 3 ids and 3 counts the changed id is already counted
    // and is overwritten; with 4 ids and 3 counts the new id must be the last, position 3, and is
    // appended. Other sizes lead to a full refill.
    const bool current = ids.size() == counts.size() ||
                         (ids.size() == counts.size() + 1 && position == counts.size());
    if (pocket == nullptr || !current) {
        RebuildResourceContainers(type);
        return;
    }
    ListedId& listed = ids[position];
    const std::int32_t count = Data::FloorToIntSaturated(AmountOf(*pocket, listed));
    if (position == counts.size()) {
        counts.push_back(Data::ResourceDemand{listed.Id, count});
    } else {
        counts[position].Value = count;
    }
    OnResourcesUpdated.Raise(type);
}

// Refills the counts in id order, which keeps both lists parallel. An id no longer in the pocket
// stays listed with a count of 0.
void PlayerPocketService::RebuildResourceContainers(Settings::ResourceType type) {
    DemandList& counts = CountList(type);
    counts.clear();
    const Data::Pocket* pocket = PlayerPocket();
    for (ListedId& listed : IdList(type)) {
        const double amount = pocket != nullptr ? AmountOf(*pocket, listed) : 0.0;
        counts.push_back(Data::ResourceDemand{listed.Id, Data::FloorToIntSaturated(amount)});
    }
    OnResourcesUpdated.Raise(type);
}

// Null for a type not listed since Init. Otherwise the list is updated in place, so the pointer
// shows later counts until Init runs again.
const PlayerPocketService::DemandList* PlayerPocketService::ResourcesWithCount(
    Settings::ResourceType type) const {
    const std::unique_ptr<DemandList>* list = _resourcesWithCount.TryGet(type);
    return list != nullptr ? list->get() : nullptr;
}

std::vector<Settings::ResourceType> PlayerPocketService::ListedTypes() const {
    std::vector<Settings::ResourceType> types;
    for (const auto& [type, list] : _resourcesWithCount) {
        types.push_back(type);
    }
    return types;
}

// Looked up on each call, because the save may be absent or replaced.
Data::Pocket* PlayerPocketService::PlayerPocket() const {
    Entities::GlobalSave* save = _savesService.GlobalSave();
    return save != nullptr ? &save->PlayerPocket : nullptr;
}

// Leaves `type` unchanged when the id is unknown.
bool PlayerPocketService::FindType(const std::string& id, Settings::ResourceType& type) const {
    const auto found = _typeById.find(id);
    if (found == _typeById.end()) {
        return false;
    }
    type = found->second;
    return true;
}

std::vector<PlayerPocketService::ListedId>& PlayerPocketService::IdList(
    Settings::ResourceType type) {
    return _resourcesByType[type];
}

// Returns the id's position, which also indexes the type's count list. New ids go at the end, so
// earlier positions stay valid.
std::size_t PlayerPocketService::List(Settings::ResourceType type, const std::string& id) {
    std::vector<ListedId>& ids = IdList(type);
    const auto found =
        std::find_if(ids.begin(), ids.end(), [&](const ListedId& entry) { return entry.Id == id; });
    if (found != ids.end()) {
        return static_cast<std::size_t>(found - ids.begin());
    }
    // The 0 is only a first guess at the pocket index; AmountOf corrects it.
    ids.push_back(ListedId{id, 0});
    return ids.size() - 1;
}

double PlayerPocketService::AmountOf(const Data::Pocket& pocket, ListedId& listed) {
    const Data::Pocket::ItemMap& items = pocket.Items();
    if (listed.PocketIndex < items.size()) {
        const auto& entry = *(items.begin() + static_cast<std::ptrdiff_t>(listed.PocketIndex));
        // The remembered index counts only if the id there still matches, so a stale index cannot
        // return another resource's amount.
        if (entry.first == listed.Id) {
            return entry.second;
        }
    }
    // The pocket was emptied or replaced since: find the id again.
    const auto found = items.find(listed.Id);
    if (found == items.end()) {
        return 0.0;
    }
    // Remembered so that the next lookup can skip the search.
    listed.PocketIndex = static_cast<std::size_t>(found - items.begin());
    return found->second;
}

PlayerPocketService::DemandList& PlayerPocketService::CountList(Settings::ResourceType type) {
    std::unique_ptr<DemandList>& list = _resourcesWithCount[type];
    // Created on first use and held by pointer, so the list keeps its address when the outer map
    // grows.
    if (list == nullptr) {
        list = std::make_unique<DemandList>();
    }
    return *list;
}

}  // namespace Services
