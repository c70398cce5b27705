// The game's six interface and effect sounds and its music, with the two switches (music,
// interface sounds) kept in the key-value store. A scene component: the scene builder hands
// it its sources, mixer groups and clips before it wakes.
#pragma once

#include <memory>

#include "core/Log.h"
#include "engine/AudioClip.h"
#include "engine/AudioMixerGroup.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/KeyValueStore.h"
#include "services/ICurrencySound.h"

namespace Services {

class SoundService final : public Engine::Component, public ICurrencySound {
public:
    static constexpr const char* MUSIC_ENABLED = "MusicEnabled";
    static constexpr const char* UI_SOUNDS_ENABLED = "UISoundsEnabled";
    static constexpr float SOURCE_VOLUME = 0.16f;  // both sources, while switched on
    static constexpr float ON_DECIBELS = 0.0f;     // a group's "Volume" when on
    static constexpr float OFF_DECIBELS = -80.0f;  // and when off

    using Clip = std::shared_ptr<const Engine::AudioClip>;
    struct Clips {
        Clip planetOpen, currency, upgrade, ability, shot, blowUp;
    };
    struct Wiring {
        Engine::AudioSource* audioSource = nullptr;       // the short sounds
        Engine::AudioSource* musicAudioSource = nullptr;  // its clip and looping set already
        Engine::AudioMixerGroup* uiMixerGroup = nullptr;
        Engine::AudioMixerGroup* musicMixerGroup = nullptr;
        Clips clips;
    };

    SoundService(Engine::KeyValueStore& store, Core::Log& log, Wiring wiring);

    void PlayOpenPlanetSound();
    void PlayCurrencySound() override;
    void PlayUpgradeSound();
    void PlayAbilitySound();
    void PlayShotSound();
    void PlayBlowUpSound();

    void ChangeMusicValue(bool isEnabled);
    void ChangeUIValue(bool isEnabled);
    bool IsMusicEnabled() const { return _isMusicEnabled; }
    bool IsUIEnabled() const { return _isUIEnabled; }

protected:
    void Awake() override;  // reads the switches and applies them

private:
    void PlayOnce(const Clip& clip);
    void UpdateMusic(bool isEnabled);
    void UpdateUISounds(bool isEnabled);
    static void UpdateAudio(Engine::AudioMixerGroup* group, bool isEnabled);

    Engine::KeyValueStore& _store;
    Core::Log& _log;
    Wiring _wiring;
    bool _isMusicEnabled = true;
    bool _isUIEnabled = true;
};

}  // namespace Services
