// KeyValueAwaySummaryStore: the summary's numbers in integer keys.
#include "scene/KeyValueAwaySummaryStore.h"

#include <cstring>
#include <utility>

namespace Scene {

namespace {

// An amount kept bit for bit as a 64-bit integer (a copy: the browser's library has no
// bit_cast).
std::int64_t BitsOf(double amount) {
    // Copies the bits instead of converting the number: a cast would turn 1.5 into 1, while this
    // gives 0x3FF8000000000000, which AmountOf turns back into exactly 1.5.
    std::int64_t bits = 0;
    std::memcpy(&bits, &amount, sizeof bits);
    return bits;
}

double AmountOf(std::int64_t bits) {
    double amount = 0.0;
    std::memcpy(&amount, &bits, sizeof amount);
    return amount;
}

// These strings are the stored format: a renamed key no longer finds what an earlier run wrote.
const std::string PENDING = "AwayPending";
const std::string FROM = "AwayFrom";
const std::string TO = "AwayTo";
const std::string SECONDS_AWAY = "AwaySecondsAway";
const std::string SECONDS_COUNTED = "AwaySecondsCounted";
const std::string CAP = "AwayCap";
const std::string CAPPED = "AwayCapped";
// The trailing space here and the leading one in HIGH and LOW part the resource's id from the
// rest: for an id "Iron" the keys are "AwayCredited Iron High" and "AwayCredited Iron Low".
const std::string CREDITED = "AwayCredited ";
const std::string MADE = "AwayMade ";
const std::string USED = "AwayUsed ";
const std::string HIGH = " High";
const std::string LOW = " Low";

}  // namespace

KeyValueAwaySummaryStore::KeyValueAwaySummaryStore(Engine::KeyValueStore& store,
                                                   std::vector<std::string> resourceIds)
    : _store(store), _resourceIds(std::move(resourceIds)) {}

std::optional<Services::AwaySummary> KeyValueAwaySummaryStore::Load() const {
    // Any value other than 1 counts as no summary, whatever other keys are present.
    if (_store.GetInt(PENDING) != 1) {
        return std::nullopt;
    }
    Services::AwaySummary summary;
    summary.From = GetInt64(FROM);
    summary.To = GetInt64(TO);
    summary.SecondsAway = GetInt64(SECONDS_AWAY);
    summary.SecondsCounted = GetInt64(SECONDS_COUNTED);
    summary.CapSeconds = _store.GetInt(CAP);
    summary.Capped = _store.GetInt(CAPPED) != 0;
    LoadAmounts(CREDITED, summary.Credited);
    LoadAmounts(MADE, summary.Made);
    LoadAmounts(USED, summary.Used);
    return summary;
}

void KeyValueAwaySummaryStore::Store(const Services::AwaySummary& summary) {
    // Removes the old summary's amounts too. If the old one named two resources and the new one
    // only the first, the second's keys would otherwise remain and LoadAmounts would take them
    // into the new summary.
    Clear();
    SetInt64(FROM, summary.From);
    SetInt64(TO, summary.To);
    SetInt64(SECONDS_AWAY, summary.SecondsAway);
    SetInt64(SECONDS_COUNTED, summary.SecondsCounted);
    _store.SetInt(CAP, summary.CapSeconds);
    _store.SetInt(CAPPED, summary.Capped ? 1 : 0);
    SetAmounts(CREDITED, summary.Credited);
    SetAmounts(MADE, summary.Made);
    SetAmounts(USED, summary.Used);
    _store.SetInt(PENDING, 1);
}

void KeyValueAwaySummaryStore::Clear() {
    Delete(PENDING);
    for (const std::string& key : {FROM, TO, SECONDS_AWAY, SECONDS_COUNTED}) {
        Delete(key + HIGH);
        Delete(key + LOW);
    }
    Delete(CAP);
    Delete(CAPPED);
    // Walks the catalogue, not the stored summary, so `_resourceIds` must hold every id that
    // SetAmounts writes.
    for (const std::string& id : _resourceIds) {
        for (const std::string& prefix : {CREDITED, MADE, USED}) {
            Delete(prefix + id + HIGH);
            Delete(prefix + id + LOW);
        }
    }
}

// Splits the value into halves that fit the store's 32-bit integers: 5000000000 becomes high 1 and
// low 705032704, as 1 * 4294967296 + 705032704. Going through unsigned types keeps the bits of
// negative values as they are.
void KeyValueAwaySummaryStore::SetInt64(const std::string& key, std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    _store.SetInt(key + HIGH, static_cast<std::int32_t>(static_cast<std::uint32_t>(bits >> 32)));
    _store.SetInt(key + LOW, static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)));
}

std::int64_t KeyValueAwaySummaryStore::GetInt64(const std::string& key) const {
    // Both halves go through uint32 before they are widened. For 4294967295 the low half is stored
    // as -1; widened with its sign, it would fill the high half with ones and the result would
    // read as -1.
    const auto high = static_cast<std::uint32_t>(_store.GetInt(key + HIGH));
    const auto low = static_cast<std::uint32_t>(_store.GetInt(key + LOW));
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(high) << 32) | low);
}

void KeyValueAwaySummaryStore::SetAmounts(const std::string& prefix,
                                          const Core::OrderedMap<std::string, double>& amounts) {
    for (const auto& [id, amount] : amounts) {
        SetInt64(prefix + id, BitsOf(amount));
    }
}

// In the catalogue's order: the view groups and orders the rows itself.
void KeyValueAwaySummaryStore::LoadAmounts(const std::string& prefix,
                                           Core::OrderedMap<std::string, double>& amounts) const {
    for (const std::string& id : _resourceIds) {
        // Tests for the key, so that a resource the summary didn't name stays out of the map while
        // a stored amount of 0 is kept. LOW is enough to test, as SetInt64 writes it after HIGH.
        if (_store.HasKey(prefix + id + LOW)) {
            amounts.Set(id, AmountOf(GetInt64(prefix + id)));
        }
    }
}

void KeyValueAwaySummaryStore::Delete(const std::string& key) {
    // Clear asks for every possible key, and many may not exist: a summary need not name every
    // resource.
    if (_store.HasKey(key)) {
        _store.DeleteKey(key);
    }
}

}  // namespace Scene
