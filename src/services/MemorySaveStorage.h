// A save storage in memory: each store keeps a deep copy of the record, each load hands out a
// fresh copy of the last one stored, as a file would. Serves tests and runs without files.
#pragma once

#include <memory>

#include "entities/GlobalSave.h"
#include "services/ISaveStorage.h"

namespace Services {

class MemorySaveStorage final : public ISaveStorage {
public:
    LoadResult Load() override;
    bool Store(const Entities::GlobalSave& save) override;

    // A copy of every stored member of `save` (what a write and a read give back: pocket
    // amounts as their nearest floats).
    static std::unique_ptr<Entities::GlobalSave> CopyStoredMembers(
        const Entities::GlobalSave& save);

    const Entities::GlobalSave* Stored() const { return _stored.get(); }  // null: none yet
    int StoreCount() const { return _storeCount; }
    void SetFailNextLoad(bool fail) { _failNextLoad = fail; }
    void SetFailStores(bool fail) { _failStores = fail; }

private:
    std::unique_ptr<Entities::GlobalSave> _stored;
    int _storeCount = 0;
    bool _failNextLoad = false;
    bool _failStores = false;
};

}  // namespace Services
