// In-memory configuration assets.
#include "settings/MemoryAssetSource.h"

#include <utility>

namespace Settings {

// Keeps asset texts by name in an ordered map that Set and Remove edit and ReadText answers from.
// After construction the source is not consulted again, so edits here leave it unchanged.
MemoryAssetSource::MemoryAssetSource(const IAssetSource& source,
                                     const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        // A name the source has no text for is skipped, and ReadText later gives nullopt for it.
        if (std::optional<std::string> text = source.ReadText(name)) {
            _texts.Set(name, std::move(*text));
        }
    }
}

void MemoryAssetSource::Set(const std::string& name, std::string text) {
    _texts.Set(name, std::move(text));
}

void MemoryAssetSource::Remove(const std::string& name) {
    _texts.Remove(name);
}

std::optional<std::string> MemoryAssetSource::ReadText(const std::string& name) const {
    if (const std::string* text = _texts.TryGet(name)) {
        return *text;
    }
    return std::nullopt;
}

std::string MemoryAssetSource::Describe(const std::string& name) const {
    return "memory:" + name;
}

}  // namespace Settings
