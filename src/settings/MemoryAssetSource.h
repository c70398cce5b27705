// Configuration assets held in memory, by name: tests start from a fixture folder and
// replace or remove one asset to show a fault.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "settings/IAssetSource.h"

namespace Settings {

class MemoryAssetSource : public IAssetSource {
public:
    MemoryAssetSource() = default;
    // Copies every asset of `names` that `source` holds.
    MemoryAssetSource(const IAssetSource& source, const std::vector<std::string>& names);

    void Set(const std::string& name, std::string text);
    void Remove(const std::string& name);

    std::optional<std::string> ReadText(const std::string& name) const override;
    std::string Describe(const std::string& name) const override;  // "memory:<name>"

private:
    Core::OrderedMap<std::string, std::string> _texts;
};

}  // namespace Settings
