/*
 * Puts setting changes into the shared save object and tells listeners about them. Each setter
 * here stores the value before raising the event, so a listener that reads back gets the new one,
 * and setting an equal value stays silent.
 */
#include "core/saves/SettingsManager.h"

#include <stdexcept>

namespace zorez::saves {

SettingsManager::SettingsManager(std::shared_ptr<GameSettingsSave> gameSettingsSave)
    : _gameSettingsSave(std::move(gameSettingsSave)) {
    if (!_gameSettingsSave) throw std::invalid_argument("gameSettingsSave");
}

void SettingsManager::SetVibration(bool value) {
    if (_gameSettingsSave->Vibration == value) return;
    _gameSettingsSave->Vibration = value;
    RaiseChange();
}

void SettingsManager::SetLanguage(engine::SystemLanguage value) {
    if (_gameSettingsSave->Language == value) return;
    _gameSettingsSave->Language = value;
    RaiseChange();
}

void SettingsManager::SetQualityId(zorez::saves::QualityId value) {
    if (_gameSettingsSave->QualityId == value) return;
    _gameSettingsSave->QualityId = value;
    RaiseChange();
}

// Raises the event even when nothing changed.
void SettingsManager::SaveSettings() { RaiseChange(); }

void SettingsManager::RaiseChange() {
    if (EventChange.HasListeners()) EventChange();
}

}  // namespace zorez::saves
