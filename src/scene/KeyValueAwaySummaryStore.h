// Keeps the summary not yet dismissed in the game's key-value store, beside the save: 64-bit
// numbers as two 32-bit halves, amounts by their exact bits, one key pair per resource of the
// catalogue that the summary names. The "AwayPending" key is written last and removed first,
// so a run cut short mid-write leaves either the whole summary or none.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/KeyValueStore.h"
#include "services/IAwaySummaryStore.h"

namespace Scene {

class KeyValueAwaySummaryStore final : public Services::IAwaySummaryStore {
public:
    // `resourceIds`: every id a summary can name (the catalogue's).
    KeyValueAwaySummaryStore(Engine::KeyValueStore& store, std::vector<std::string> resourceIds);

    std::optional<Services::AwaySummary> Load() const override;
    void Store(const Services::AwaySummary& summary) override;
    void Clear() override;

private:
    void SetInt64(const std::string& key, std::int64_t value);
    std::int64_t GetInt64(const std::string& key) const;
    void SetAmounts(const std::string& prefix,
                    const Core::OrderedMap<std::string, double>& amounts);
    void LoadAmounts(const std::string& prefix,
                     Core::OrderedMap<std::string, double>& amounts) const;
    void Delete(const std::string& key);

    Engine::KeyValueStore& _store;
    std::vector<std::string> _resourceIds;
};

}  // namespace Scene
