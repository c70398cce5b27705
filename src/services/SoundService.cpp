// SoundService: one-shot sounds, music, and the two persisted switches.
#include "services/SoundService.h"

#include "engine/AudioMixer.h"

namespace Services {

// Two switches, each a field mirrored in the key-value store as 1 or 0, set the volume of a source
// and of its mixer group. Awake reads both and applies them before it starts the music; later
// changes are stored, remembered and applied in one call. The short sounds share one source and
// are played without looking at the switches.
SoundService::SoundService(Engine::KeyValueStore& store, Core::Log& log, Wiring wiring)
    : _store(store), _log(log), _wiring(std::move(wiring)) {}

void SoundService::Awake() {
    // With no stored key the field keeps its default of true; a stored value other than 1 reads as
    // off.
    if (_store.HasKey(MUSIC_ENABLED)) {
        _isMusicEnabled = _store.GetInt(MUSIC_ENABLED) == 1;
    }
    if (_store.HasKey(UI_SOUNDS_ENABLED)) {
        _isUIEnabled = _store.GetInt(UI_SOUNDS_ENABLED) == 1;
    }
    // Applied directly because ChangeMusicValue and ChangeUIValue return early on an unchanged
    // value and would leave the volumes unset here.
    UpdateMusic(_isMusicEnabled);
    UpdateUISounds(_isUIEnabled);
    const Clips& c = _wiring.clips;
    if (!c.planetOpen && !c.currency && !c.upgrade && !c.ability && !c.shot && !c.blowUp) {
        _log.Info("Sound: no sound clips are loaded; the game plays silently");
    }
    if (_wiring.musicAudioSource != nullptr && _wiring.musicAudioSource->Clip()) {
        _wiring.musicAudioSource->Play();
    }
}

void SoundService::PlayOpenPlanetSound() {
    PlayOnce(_wiring.clips.planetOpen);
}
void SoundService::PlayCurrencySound() {
    PlayOnce(_wiring.clips.currency);
}
void SoundService::PlayUpgradeSound() {
    PlayOnce(_wiring.clips.upgrade);
}
void SoundService::PlayAbilitySound() {
    PlayOnce(_wiring.clips.ability);
}
void SoundService::PlayShotSound() {
    PlayOnce(_wiring.clips.shot);
}
void SoundService::PlayBlowUpSound() {
    PlayOnce(_wiring.clips.blowUp);
}

void SoundService::PlayOnce(const Clip& clip) {
    // With interface sounds off the sound still plays, at volume 0 through a muted group.
    if (_wiring.audioSource != nullptr && clip) {
        _wiring.audioSource->PlayOneShot(clip);
    }
}

void SoundService::ChangeMusicValue(bool isEnabled) {
    if (isEnabled == _isMusicEnabled) {
        return;
    }
    _store.SetInt(MUSIC_ENABLED, isEnabled ? 1 : 0);
    _isMusicEnabled = isEnabled;
    UpdateMusic(isEnabled);
}

void SoundService::ChangeUIValue(bool isEnabled) {
    if (isEnabled == _isUIEnabled) {
        return;
    }
    _store.SetInt(UI_SOUNDS_ENABLED, isEnabled ? 1 : 0);
    _isUIEnabled = isEnabled;
    UpdateUISounds(isEnabled);
}

void SoundService::UpdateMusic(bool isEnabled) {
    if (_wiring.musicAudioSource != nullptr) {
        // The source is silenced, not stopped, so switching the music on again needs no new Play
        // call.
        _wiring.musicAudioSource->SetVolume(isEnabled ? SOURCE_VOLUME : 0.0f);
    }
    UpdateAudio(_wiring.musicMixerGroup, isEnabled);
}

void SoundService::UpdateUISounds(bool isEnabled) {
    if (_wiring.audioSource != nullptr) {
        _wiring.audioSource->SetVolume(isEnabled ? SOURCE_VOLUME : 0.0f);
    }
    UpdateAudio(_wiring.uiMixerGroup, isEnabled);
}

void SoundService::UpdateAudio(Engine::AudioMixerGroup* group, bool isEnabled) {
    if (group != nullptr) {
        // The group's level comes on top of the source's volume: on means 0.16 at the source and 0
        // dB here, off means 0 and -80 dB.
        group->Mixer().SetFloat(Engine::AudioMixer::VOLUME, isEnabled ? ON_DECIBELS : OFF_DECIBELS);
    }
}

}  // namespace Services
