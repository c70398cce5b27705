// The save record as dump JSON, with the stored member names in the record's own order:
// dictionaries as objects (planet ids as string keys), lists as arrays, a pocket as
// {"Items": {...}}.
#pragma once

#include "entities/GlobalSave.h"
#include "runner/DumpJson.h"

namespace Runner {

class SaveDump {
public:
    static DumpJson Of(const Entities::GlobalSave& save);
    static DumpJson Of(const Data::Pocket::ItemMap& items);
    static DumpJson Of(const Entities::Planet& planet);
    static DumpJson Of(const Entities::Bench& bench);
};

}  // namespace Runner
