// The game's sound files, read once at start from the sounds folder (assets/sounds beside the
// executable): the six effects and the music loop. A file that is missing or unreadable is
// named in one log line and its sound stays silent; the game never stops for it.
#pragma once

#include <filesystem>

#include "core/Log.h"
#include "services/SoundService.h"

namespace Scene {

class SoundLibrary {
public:
    static constexpr const char* PLANET_OPEN = "planet_open";
    static constexpr const char* CURRENCY = "currency";
    static constexpr const char* UPGRADE = "upgrade";
    static constexpr const char* ABILITY = "ability";
    static constexpr const char* SHOT = "shot";
    static constexpr const char* BLOW_UP = "blow_up";
    static constexpr const char* MUSIC = "music";
    static constexpr const char* EXTENSION = ".wav";

    // Each clip is named by its file's stem ("planet_open"). An empty folder loads nothing.
    static SoundLibrary Load(const std::filesystem::path& folder, Core::Log& log);

    const Services::SoundService::Clips& Clips() const { return _clips; }
    const Services::SoundService::Clip& Music() const { return _music; }

private:
    Services::SoundService::Clips _clips;
    Services::SoundService::Clip _music;
};

}  // namespace Scene
