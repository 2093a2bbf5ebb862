#pragma once
// The root save: every sub-save of the game, stored as one entry (see
// SaveableAsset). A fresh object holds each sub-save's own initial values, which
// is what a new game starts from.
//
// The bytes are a format version and then the seventeen sub-saves in field
// order. A load reads into fresh sub-saves and takes them over only when the
// whole entry has read; the live sub-save objects stay the same objects.
//
// The island reset replaces every sub-save it changes with a changed copy and
// keeps the old objects alive, so that whatever the finished island still holds
// (services, loops, flights in the air) goes on writing into the old objects and
// never into the saves the next island starts from. The star progression is
// carried over the same way, as an unchanged copy: a star level the finished
// island reaches after the purchase stays with the reward it pays there.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/currencies/CurrencySaveData.h"
#include "core/data/TimersDataManager.h"
#include "core/levels/LevelsSave.h"
#include "core/levels/ProgressionSave.h"
#include "core/saves/BossesSaves.h"
#include "core/saves/CashiersSaveData.h"
#include "core/saves/CheckSet.h"
#include "core/saves/ConvertersSaves.h"
#include "core/saves/CookieSave.h"
#include "core/saves/GameSettingsSave.h"
#include "core/saves/IResetLevelSaves.h"
#include "core/saves/LockedPlacesSave.h"
#include "core/saves/MinersSave.h"
#include "core/saves/MinersStorageSave.h"
#include "core/saves/PlayerSave.h"
#include "core/saves/QuestsSaveData.h"
#include "core/saves/SaveableAsset.h"
#include "core/saves/StorageSaveData.h"
#include "core/saves/StorageWorkersSave.h"

namespace zorez::saves {

class SaveData final : public SaveableAsset, public IResetLevelSaves {
public:
    static constexpr const char* kAssetName = "SaveData";
    // The version of the byte layout; a later release reads every version up to its own.
    static constexpr std::uint32_t kFormatVersion = 1;

    explicit SaveData(std::shared_ptr<engine::PreferenceStore> store, std::string name = kAssetName,
                      Clock clock = {});

    data::TimerTable& Timers() const { return *_parts.timers; }
    const std::shared_ptr<data::TimerTable>& TimersPtr() const { return _parts.timers; }
    CheckSet& Checks() const { return *_parts.checks; }
    currencies::CurrencySaveData& Currency() const { return *_parts.currency; }
    saves::GameSettingsSave& GameSettings() const { return *_parts.gameSettings; }
    const std::shared_ptr<saves::GameSettingsSave>& GameSettingsPtr() const { return _parts.gameSettings; }
    saves::ConvertersSaves& Converters() const { return *_parts.converters; }
    saves::CashiersSaveData& Cashiers() const { return *_parts.cashiers; }
    saves::StorageSaveData& StorageSaveData() const { return *_parts.storageSaveData; }
    saves::StorageWorkersSave& StorageWorkersSave() const { return *_parts.storageWorkersSave; }
    levels::ProgressionSave& ProgressionSave() const { return *_parts.progressionSave; }
    saves::MinersStorageSave& MinersStorageSave() const { return *_parts.minersStorageSave; }
    saves::MinersSave& MinersSave() const { return *_parts.minersSave; }
    saves::QuestsSaveData& QuestsSaveData() const { return *_parts.questsSaveData; }
    saves::LockedPlacesSave& LockedPlacesSave() const { return *_parts.lockedPlacesSave; }
    saves::PlayerSave& PlayerSave() const { return *_parts.playerSave; }
    levels::LevelsSave& LevelsSave() const { return *_parts.levelsSave; }
    saves::CookieSave& CookieSave() const { return *_parts.cookieSave; }
    saves::BossesSaves& BossesSaves() const { return *_parts.bossesSaves; }

    // The island reset, raising no change event and writing nothing to the store.
    void ResetLevelSaves() override;
    // Replaces every sub-save by a new one (a tool; nothing in the game calls it).
    void SetToDefault();
    void Reset() override { SetToDefault(); }

    // The archive bytes of the sub-saves (what a save encodes).
    std::string SerializeToBytes() const { return Serialize(); }

protected:
    void OnLoaded() override;
    std::string Serialize() const override;
    void Deserialize(std::string_view bytes) override;

private:
    struct Parts {
        std::shared_ptr<data::TimerTable> timers = std::make_shared<data::TimerTable>();
        std::shared_ptr<CheckSet> checks = std::make_shared<CheckSet>();
        std::shared_ptr<currencies::CurrencySaveData> currency = std::make_shared<currencies::CurrencySaveData>();
        std::shared_ptr<saves::GameSettingsSave> gameSettings = std::make_shared<saves::GameSettingsSave>();
        std::shared_ptr<saves::ConvertersSaves> converters = std::make_shared<saves::ConvertersSaves>();
        std::shared_ptr<saves::CashiersSaveData> cashiers = std::make_shared<saves::CashiersSaveData>();
        std::shared_ptr<saves::StorageSaveData> storageSaveData = std::make_shared<saves::StorageSaveData>();
        std::shared_ptr<saves::StorageWorkersSave> storageWorkersSave = std::make_shared<saves::StorageWorkersSave>();
        std::shared_ptr<levels::ProgressionSave> progressionSave = std::make_shared<levels::ProgressionSave>();
        std::shared_ptr<saves::MinersStorageSave> minersStorageSave = std::make_shared<saves::MinersStorageSave>();
        std::shared_ptr<saves::MinersSave> minersSave = std::make_shared<saves::MinersSave>();
        std::shared_ptr<saves::QuestsSaveData> questsSaveData = std::make_shared<saves::QuestsSaveData>();
        std::shared_ptr<saves::LockedPlacesSave> lockedPlacesSave = std::make_shared<saves::LockedPlacesSave>();
        std::shared_ptr<saves::PlayerSave> playerSave = std::make_shared<saves::PlayerSave>();
        std::shared_ptr<levels::LevelsSave> levelsSave = std::make_shared<levels::LevelsSave>();
        std::shared_ptr<saves::CookieSave> cookieSave = std::make_shared<saves::CookieSave>();
        std::shared_ptr<saves::BossesSaves> bossesSaves = std::make_shared<saves::BossesSaves>();
    };

    // Moves the contents of fresh into the live sub-saves.
    void Adopt(Parts&& fresh);
    // Puts a copy of the part in its place and keeps the old object alive.
    template <class T>
    T& Renew(std::shared_ptr<T>& part);

    Parts _parts;
    std::vector<std::shared_ptr<const void>> _retired;
};

}  // namespace zorez::saves
