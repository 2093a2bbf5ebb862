#pragma once
// The scene's sound service: one-shot sounds by type over a ring of ten
// sources used strictly in turn, rising pitch for quick repeats, one loop
// channel and one music channel with fades, and the saved sound and music
// volumes. Inert until Initialize; the static operations act on the
// registered instance and drop the request when there is none.
//
// Authored fields: "fadeTime" (seconds of every fade), "library" (the sound
// library file under the data directory, e.g. "Sound/library.json"),
// "sourceTemplate" (object path of the positional source template).
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"
#include "framework/feedback/PooledSoundSource.h"
#include "framework/feedback/SoundLibrary.h"
#include "framework/feedback/SoundType.h"
#include "framework/feedback/VolumeSettings.h"
#include "framework/singletons/SingletonBehaviour.h"

namespace zorez::sound {

// The rising-pitch state of one sound type.
struct PitchData {
    float Pitch = 0.f;
    // Game time until which a repeat raises the pitch.
    float EndTime = -std::numeric_limits<float>::infinity();
};

class SoundManager : public engine::ComponentOf<SoundManager, tools::SingletonBehaviour<SoundManager>> {
public:
    static constexpr int _poolSize = 10;
    static constexpr float _minSoundTime = 0.001f;
    // A volume counts as on above this.
    static constexpr float kEnabledVolume = 0.01f;

    SoundManager() = default;
    // A copy keeps the authored fields and starts inert.
    SoundManager(const SoundManager& other);

    // Static facade.
    static void Play(SoundType sound, float pitch = 1.f, float volume = 1.f, float delay = 0.f,
                     bool isStopAble = false);
    static void PlayPitch(SoundType sound, float volume = 1.f, float resetTime = 0.5f);
    static void Stop(SoundType soundType);
    static void PlayLoop(SoundType sound, float volume = 1.f, float pitch = 1.f);
    static void ChangeLoopPitch(float pitch);
    static void StopLoop();
    // The loop source's current pitch (1 without a manager).
    static float LoopPith();
    static void Play(const engine::AudioClipPtr& clip, engine::Vector3 position, float volume = 1.f,
                     float pitch = 1.f);

    // Set-up with the saved volumes; the settings stay shared and are written in place.
    void Initialize(VolumeSettings gameSettingsSave);
    template <class TSettings>
    void Initialize(const std::shared_ptr<TSettings>& gameSettingsSave) {
        Initialize(VolumeSettings::Of(gameSettingsSave));
    }

    void PlaySound(SoundType sound, float delay = 0.f, float pitch = 1.f, float volume = 1.f,
                   bool isStopAble = false);
    void SetSoundVolume(float volume);
    void SetMusicVolume(float volume);

    bool IsSoundEnabled() const { return SoundVolume() > kEnabledVolume; }
    bool IsMusicEnabled() const { return MusicVolume() > kEnabledVolume; }
    float SoundVolume() const { return _gameSettingsSave.SoundVolume(); }
    float MusicVolume() const { return _gameSettingsSave.MusicVolume(); }
    bool IsInitialized() const { return _isInited; }

    void SetSoundLibrary(std::shared_ptr<const SoundLibrary> library) { _soundLibrary = std::move(library); }
    void SetFadeTime(float seconds) { _fadeTime = seconds; }
    void SetSourceTemplate(PooledSoundSource* source) {
        _sourceTemplate = engine::Ref<PooledSoundSource>(source);
    }

    // The sources, for tests and tools.
    const std::vector<engine::Ref<engine::AudioSource>>& SoundSources() const { return _soundSource; }
    engine::AudioSource* MusicSource() const { return _musicSource.get(); }
    engine::AudioSource* LoopSource() const { return _loopSource.get(); }
    std::optional<SoundType> CurrentLoopSound() const { return _currentLoopSound; }
    MusicType CurrentMusic() const { return _currentMusic; }

    void OnCloned(const engine::CloneMap& map) override;
    void Deserialize(engine::SceneReader& reader) override;

private:
    void PlayNow(SoundType sound, float pitch, float volume, bool isStopAble);
    void PlayPitchSound(SoundType sound, float volume, float resetTime);
    void StopSound(SoundType soundType);
    void PlayLoopSound(SoundType sound, float volume, float pitch);
    void ChangeLoopSoundPitch(float pitch);
    void StopLoopSound();
    void PlayMusic(MusicType musicType);
    void StopMusic();
    bool IsTimeToPlay(SoundType sound);
    engine::AudioClipPtr SoundTrack(SoundType soundType) const;
    engine::AudioClipPtr MusicTrack(MusicType musicType) const;
    void DoFade(engine::AudioSource* audioSource, float value, float time,
                std::function<void()> callback = {});
    engine::AudioSource* AddSource(bool loop);
    void PlayPositional(const engine::AudioClipPtr& clip, engine::Vector3 position, float volume,
                        float pitch);

    float _fadeTime = 0.f;
    std::shared_ptr<const SoundLibrary> _soundLibrary;
    engine::Ref<PooledSoundSource> _sourceTemplate;
    // Real time since start-up after which a type may play again.
    engine::OrderedMap<SoundType, double> _nextTimePlaySounds;
    engine::OrderedMap<SoundType, PitchData> _pitchData;
    engine::OrderedMap<SoundType, engine::Ref<engine::AudioSource>> _currentClips;
    engine::Ref<engine::AudioSource> _musicSource;
    engine::Ref<engine::AudioSource> _loopSource;
    std::vector<engine::Ref<engine::AudioSource>> _soundSource;
    std::int32_t _currentSoundSourceIndex = 0;
    std::optional<SoundType> _currentLoopSound;
    MusicType _currentMusic = MusicType::Meta;
    bool _isInited = false;
    VolumeSettings _gameSettingsSave;
};

}  // namespace zorez::sound
