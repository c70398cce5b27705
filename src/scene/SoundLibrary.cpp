// SoundLibrary: one WAVE file per sound.
#include "scene/SoundLibrary.h"

#include <string>

#include "engine/WavFile.h"

namespace Scene {

// Turns each stem into one file read, such as "shot" into folder / "shot.wav", and passes the same
// stem on as the clip's name. An empty folder returns before any read, so it logs nothing; a
// failed read logs one warning and leaves that clip null while the others still load.
SoundLibrary SoundLibrary::Load(const std::filesystem::path& folder, Core::Log& log) {
    SoundLibrary library;
    if (folder.empty()) {
        return library;
    }
    auto read = [&](const char* stem) {
        std::string error;
        auto clip = Engine::WavFile::Read(folder / (std::string(stem) + EXTENSION), stem, error);
        if (!clip) {
            log.Warning("Sound: {}; it stays silent", error);
        }
        return clip;
    };
    Services::SoundService::Clips& clips = library._clips;
    clips.planetOpen = read(PLANET_OPEN);
    clips.currency = read(CURRENCY);
    clips.upgrade = read(UPGRADE);
    clips.ability = read(ABILITY);
    clips.shot = read(SHOT);
    clips.blowUp = read(BLOW_UP);
    library._music = read(MUSIC);
    return library;
}

}  // namespace Scene
