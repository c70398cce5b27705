// SoundRig: sources routed to their mixers' groups, and the sound component wired to them.
#include "scene/SoundRig.h"

#include "engine/GameObject.h"
#include "scene/SoundLibrary.h"

namespace Scene {

// Routes the two sources in the constructor; Place then loads the clips and hands sources, groups
// and clips to the sound component in one wiring. The sources point into the mixers' groups, so
// the mixers must stay declared before them: members are destroyed in reverse order.
SoundRig::SoundRig(Engine::IAudioBackend& backend) : _uiSource(backend), _musicSource(backend) {
    _uiSource.SetOutput(&_uiMixer.AddGroup(UI_MIXER));
    _musicSource.SetOutput(&_musicMixer.AddGroup(MUSIC_MIXER));
    _musicSource.SetLoop(true);
}

Services::SoundService& SoundRig::Place(Engine::Scene& scene,
                                        const std::filesystem::path& soundsFolder,
                                        Engine::KeyValueStore& store, Core::Log& log) {
    const SoundLibrary library = SoundLibrary::Load(soundsFolder, log);
    _musicSource.SetClip(library.Music());
    Services::SoundService::Wiring wiring;
    wiring.audioSource = &_uiSource;
    wiring.musicAudioSource = &_musicSource;
    // Both groups are the outputs the constructor set. The wiring carries plain pointers into this
    // rig, so the rig must outlive the component's use of them.
    wiring.uiMixerGroup = _uiSource.Output();
    wiring.musicMixerGroup = _musicSource.Output();
    wiring.clips = library.Clips();
    return scene.CreateObject(OBJECT_NAME).AddComponent<Services::SoundService>(store, log, wiring);
}

}  // namespace Scene
