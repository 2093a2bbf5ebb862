#pragma once
// The data root: a find-or-create scene singleton kept across scene loads that
// hands out the player's settings and the shop timers.
//
// It starts over a default settings save and an empty timer table of its own,
// so Settings is never null; SetSaveData points it at the save's own parts.
#include <memory>

#include "core/data/TimersDataManager.h"
#include "core/saves/GameSettingsSave.h"
#include "core/saves/SettingsManager.h"
#include "framework/singletons/StaticBehaviour.h"

namespace zorez::data {

class DataManager : public engine::ComponentOf<DataManager, tools::StaticBehaviour<DataManager>> {
public:
    DataManager();

    // Whether the data root exists; asking creates it in a scene that has none.
    static bool IsInitialized();
    static std::shared_ptr<saves::SettingsManager> Settings();
    static std::shared_ptr<TimersDataManager> Timers();

    // Builds the settings and timers managers over the save's settings and
    // timer table; a null part keeps the current one (logged as an error).
    void SetSaveData(std::shared_ptr<saves::GameSettingsSave> gameSettings, std::shared_ptr<TimerTable> timers);

protected:
    void OnAwake() override;

private:
    std::shared_ptr<TimersDataManager> _timersDataManager;
    std::shared_ptr<saves::SettingsManager> _settingsManager;
};

}  // namespace zorez::data
