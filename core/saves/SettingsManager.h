#pragma once
// Reads and writes the player's settings in the save. Changing vibration,
// language or quality to a different value raises EventChange; volumes raise
// nothing. Nothing is written to storage here: settings go with the next save.
#include <memory>

#include "core/saves/GameSettingsSave.h"
#include "engine/core/Event.h"
#include "engine/platform/SystemLanguage.h"

namespace zorez::saves {

class SettingsManager {
public:
    // The save must not be null (std::invalid_argument).
    explicit SettingsManager(std::shared_ptr<GameSettingsSave> gameSettingsSave);

    float SoundVolume() const { return _gameSettingsSave->SoundVolume; }
    void SetSoundVolume(float value) { _gameSettingsSave->SoundVolume = value; }
    float MusicVolume() const { return _gameSettingsSave->MusicVolume; }
    void SetMusicVolume(float value) { _gameSettingsSave->MusicVolume = value; }

    bool Vibration() const { return _gameSettingsSave->Vibration; }
    void SetVibration(bool value);
    engine::SystemLanguage Language() const { return _gameSettingsSave->Language; }
    void SetLanguage(engine::SystemLanguage value);
    zorez::saves::QualityId QualityId() const { return _gameSettingsSave->QualityId; }
    void SetQualityId(zorez::saves::QualityId value);

    // Raises EventChange.
    void SaveSettings();

    engine::Event<> EventChange;

private:
    void RaiseChange();

    std::shared_ptr<GameSettingsSave> _gameSettingsSave;
};

}  // namespace zorez::saves
