/*
 * Holds the settings and timer managers behind static getters that go through the single instance.
 * It starts on fresh data, and SetSaveData swaps in managers built on the loaded save.
 */
#include "core/data/DataManager.h"

#include "engine/core/Log.h"

namespace zorez::data {

DataManager::DataManager()
    : _timersDataManager(std::make_shared<TimersDataManager>(std::make_shared<TimerTable>())),
      _settingsManager(std::make_shared<saves::SettingsManager>(std::make_shared<saves::GameSettingsSave>())) {}

bool DataManager::IsInitialized() { return Instance() != nullptr; }

// Dereferences the instance unchecked, so IsInitialized() must hold first; the same goes for
// Timers().
std::shared_ptr<saves::SettingsManager> DataManager::Settings() { return Instance()->_settingsManager; }

std::shared_ptr<TimersDataManager> DataManager::Timers() { return Instance()->_timersDataManager; }

void DataManager::SetSaveData(std::shared_ptr<saves::GameSettingsSave> gameSettings,
                              std::shared_ptr<TimerTable> timers) {
    // The two parts are replaced independently. A caller still holding the earlier shared pointer
    // keeps the old manager, so fetch it again after this call.
    if (gameSettings)
        _settingsManager = std::make_shared<saves::SettingsManager>(std::move(gameSettings));
    else
        engine::Log::Error("DataManager: no game settings given; keeping the current settings");
    if (timers)
        _timersDataManager = std::make_shared<TimersDataManager>(std::move(timers));
    else
        engine::Log::Error("DataManager: no timer table given; keeping the current timers");
}

void DataManager::OnAwake() {
    StaticBehaviour::OnAwake();
    // Keeps the object, and the data it holds, alive across scene loads.
    engine::DontDestroyOnLoad(gameObject());
}

}  // namespace zorez::data
