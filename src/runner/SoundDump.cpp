// SoundDump: the sound block of the state dump.
#include "runner/SoundDump.h"

#include "engine/AudioMixer.h"
#include "scene/SoundRig.h"
#include "services/SoundService.h"

namespace Runner {

// Gathers the sound settings, the volumes and the names of the played clips into one JSON object,
// reading the rig for volumes and the service for switches.
DumpJson SoundDump::Of(const Scene::SoundRig& rig, const Services::SoundService& sound,
                       const std::vector<Engine::RecordingAudioBackend::Played>& played,
                       std::size_t from) {
    auto volume = [](const Engine::AudioMixer& mixer) {
        float decibels = 0.0f;
        mixer.GetFloat(Engine::AudioMixer::VOLUME, decibels);
        return FloatValue(decibels);
    };
    DumpJson clips = DumpJson::array();
    // `from` is an index into `played`: with five entries and `from` 3, the last two are listed.
    // At or past the end the list is empty.
    for (std::size_t i = from; i < played.size(); ++i) {
        clips.push_back(played[i].clip);
    }
    return {{"music", sound.IsMusicEnabled()},
            {"uiSounds", sound.IsUIEnabled()},
            {"sources",
             {{"music", FloatValue(rig.MusicSource().Volume())},
              {"ui", FloatValue(rig.UiSource().Volume())}}},
            {"mixers",
             {{Scene::SoundRig::MUSIC_MIXER, volume(rig.MusicMixer())},
              {Scene::SoundRig::UI_MIXER, volume(rig.UiMixer())}}},
            {"played", std::move(clips)}};
}

}  // namespace Runner
