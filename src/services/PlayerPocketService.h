// The player's wallet: the only way to credit, test, spend and read the player's stock. It
// keeps, per resource type, the ids the player holds with their whole counts (what the panels
// show) and announces every change.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Event.h"
#include "core/OrderedMap.h"
#include "core/Subscription.h"
#include "data/ResourceDemand.h"
#include "settings/Resource.h"
#include "settings/ResourceType.h"

namespace Settings {
class SettingsService;
}

namespace Data {
class Pocket;
}

namespace Services {

class PlayerSavesService;

class PlayerPocketService {
public:
    using DemandList = std::vector<Data::ResourceDemand>;

    PlayerPocketService(const Settings::SettingsService& settingsService,
                        PlayerSavesService& savesService);
    PlayerPocketService(const PlayerPocketService&) = delete;
    PlayerPocketService& operator=(const PlayerPocketService&) = delete;

    // Follows the loaded record's pocket and builds the per-type lists, raising one
    // OnResourcesUpdated per type present, in the order the pocket first meets the types.
    void Init();
    void Dispose();  // stops following the pocket

    // Credits the player (any sign); the type's list is rebuilt and OnResourcesUpdated raised
    // first, then OnResourceAdded(id, value) with `value` as passed.
    void AddResource(const std::string& id, float value);
    double GetResource(const std::string& id) const;  // 0 when absent

    // True when the holding (exact, fractional) is at least the demand's count.
    bool CanBuy(const Data::ResourceDemand& demand) const;
    // Every entry affordable on its own; an empty list is affordable, an absent one is not.
    bool CanBuy(const DemandList& demands) const;
    bool CanBuy(const DemandList* demands) const;
    // Test, then spend; false means nothing changed. A list is bought whole or not at all.
    bool TryBuy(const Data::ResourceDemand& demand);
    bool TryBuy(const DemandList& demands);
    bool TryBuy(const DemandList* demands);
    // Debits without any test: raises OnResourcesUpdated, never OnResourceAdded.
    void SpendResource(const std::string& id, std::int32_t value);
    // Puts the outcome of a run of credits and debits of one id, worked out by the caller, at
    // once: the holding becomes `amount`, the type's list is rebuilt and OnResourcesUpdated
    // raised once, then OnResourceAdded(id, credited) when the run held credits (`credited`,
    // their sum, above 0).
    void SettleResource(const std::string& id, double amount, float credited);

    // The handler of the pocket's OnItemChanged: files the id under its type and rebuilds it.
    void RebuildResourcesLists(const std::string& id);
    // Refills one type's count list (the same list object) and raises OnResourcesUpdated.
    void RebuildResourceContainers(Settings::ResourceType type);

    // One type's ids with their counts rounded down; null while the type has no list. The
    // list object stays the same for as long as the lists exist (until the next Init).
    const DemandList* ResourcesWithCount(Settings::ResourceType type) const;
    // The types that have lists, in the order they were first met.
    std::vector<Settings::ResourceType> ListedTypes() const;

    Core::Event<Settings::ResourceType> OnResourcesUpdated;
    Core::Event<const std::string&, float> OnResourceAdded;

private:
    // An id filed under a type, with where the pocket last held it: the pocket never moves an
    // entry while it exists, so a rebuild reads the amount without searching.
    struct ListedId {
        std::string Id;
        std::size_t PocketIndex = 0;
    };

    Data::Pocket* PlayerPocket() const;  // the loaded record's, fetched at every use
    // The catalogue's type of `id`; false when the catalogue does not list it.
    bool FindType(const std::string& id, Settings::ResourceType& type) const;
    std::vector<ListedId>& IdList(Settings::ResourceType type);
    // Files `id` under `type` once, in first-seen order; its position in the type's list.
    std::size_t List(Settings::ResourceType type, const std::string& id);
    DemandList& CountList(Settings::ResourceType type);
    static double AmountOf(const Data::Pocket& pocket, ListedId& listed);

    const Core::OrderedMap<std::string, Settings::Resource>& _resourcesConfig;
    std::unordered_map<std::string, Settings::ResourceType> _typeById;  // from the catalogue
    PlayerSavesService& _savesService;
    Core::OrderedMap<Settings::ResourceType, std::vector<ListedId>> _resourcesByType;
    // Behind pointers so that a list holder's reference survives new types being added.
    Core::OrderedMap<Settings::ResourceType, std::unique_ptr<DemandList>> _resourcesWithCount;
    Core::Subscription _pocketSubscription;
};

}  // namespace Services
