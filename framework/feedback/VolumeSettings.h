#pragma once
// The two saved volumes the sound manager reads and writes, in place in the
// settings object that holds them (the game settings of the save): any object
// with float fields SoundVolume and MusicVolume, kept alive while in use.
#include <memory>

namespace zorez::sound {

class VolumeSettings {
public:
    VolumeSettings() = default;

    template <class TSettings>
    static VolumeSettings Of(const std::shared_ptr<TSettings>& settings) {
        VolumeSettings v;
        if (!settings)
            return v;
        v._owner = settings;
        v._sound = &settings->SoundVolume;
        v._music = &settings->MusicVolume;
        return v;
    }

    explicit operator bool() const { return _owner != nullptr; }
    float SoundVolume() const { return _sound ? *_sound : 1.f; }
    void SetSoundVolume(float value) {
        if (_sound)
            *_sound = value;
    }
    float MusicVolume() const { return _music ? *_music : 1.f; }
    void SetMusicVolume(float value) {
        if (_music)
            *_music = value;
    }

private:
    std::shared_ptr<void> _owner;
    float* _sound = nullptr;
    float* _music = nullptr;
};

}  // namespace zorez::sound
