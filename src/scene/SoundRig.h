// The sound of one game: a source for the short sounds and one for the music, each sent to a
// group of its own mixer (each mixer exposes "Volume"), the clips from the sounds folder, and
// the sound component placed in the scene with all of them. The music loops on its source.
#pragma once

#include <filesystem>

#include "core/Log.h"
#include "engine/AudioMixer.h"
#include "engine/AudioSource.h"
#include "engine/IAudioBackend.h"
#include "engine/KeyValueStore.h"
#include "engine/Scene.h"
#include "services/SoundService.h"

namespace Scene {

class SoundRig {
public:
    static constexpr const char* UI_MIXER = "UI";
    static constexpr const char* MUSIC_MIXER = "Music";
    static constexpr const char* OBJECT_NAME = "SoundService";

    explicit SoundRig(Engine::IAudioBackend& backend);
    SoundRig(const SoundRig&) = delete;
    SoundRig& operator=(const SoundRig&) = delete;

    // Reads the clips and places the sound component; it wakes with the scene.
    Services::SoundService& Place(Engine::Scene& scene, const std::filesystem::path& soundsFolder,
                                  Engine::KeyValueStore& store, Core::Log& log);

    const Engine::AudioSource& UiSource() const { return _uiSource; }
    const Engine::AudioSource& MusicSource() const { return _musicSource; }
    const Engine::AudioMixer& UiMixer() const { return _uiMixer; }
    const Engine::AudioMixer& MusicMixer() const { return _musicMixer; }

private:
    Engine::AudioMixer _uiMixer{UI_MIXER};
    Engine::AudioMixer _musicMixer{MUSIC_MIXER};
    Engine::AudioSource _uiSource;
    Engine::AudioSource _musicSource;
};

}  // namespace Scene
