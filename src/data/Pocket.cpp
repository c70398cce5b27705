// Pocket: crediting keeps the first-arrival order of ids and never drops an entry.
#include "data/Pocket.h"

namespace Data {

void Pocket::AddResource(const std::string& id, double value) {
    if (double* amount = _items.TryGet(id)) {
        *amount += value;
    } else {
        _items.TryAdd(id, value);
    }
    OnItemChanged.Raise(id);
}

void Pocket::SetResource(const std::string& id, double value) {
    if (double* amount = _items.TryGet(id)) {
        *amount = value;
    } else {
        _items.TryAdd(id, value);
    }
    OnItemChanged.Raise(id);
}

double Pocket::GetResourceValue(const std::string& id) const {
    const double* amount = _items.TryGet(id);
    return amount != nullptr ? *amount : 0.0;
}

}  // namespace Data
