#pragma once
// The static-data assets an island's Game holds, each read from the file its
// scene field of the same name gives (docs/data.md). An asset is added here as
// a member and as one line in GameStaticData::Load.
#include <memory>
#include <string>

#include "core/currencies/CurrencyStaticData.h"
#include "core/levels/LevelsStaticData.h"
#include "core/levels/ProgressionData.h"
#include "core/resources/PickUpsStaticData.h"
#include "core/resources/ResVisualData.h"
#include "engine/scene/SceneReader.h"
#include "framework/feedback/AnimationsStaticData.h"
#include "production/storages/StorageStaticData.h"
#include "production/storageworkers/StorageWorkersStaticData.h"
#include "hunt/givers/GiversStaticData.h"
#include "hunt/player/PlayerStaticData.h"
#include "production/cashiers/CashierStaticData.h"
#include "production/clients/GenerationSettings.h"
#include "production/converters/ConvertersStaticData.h"
#include "guidance/quests/QuestsStaticData.h"
#include "hunt/spawners/BossesStaticData.h"
#include "hunt/spawners/CookieStaticData.h"
#include "upgrades/places/LockedPlacesStaticData.h"

namespace zorez::game {

struct GameStaticData {
    std::shared_ptr<const levels::ProgressionData> progressionData;
    std::shared_ptr<const resources::PickUpsStaticData> pickUpsStaticData;
    std::shared_ptr<const levels::LevelsStaticData> levelsStaticData;
    std::shared_ptr<const currencies::CurrencyStaticData> currencyStaticData;
    std::shared_ptr<const resources::ResVisualData> resVisualData;
    std::shared_ptr<const views::animations::AnimationsStaticData> animationsStaticData;
    std::shared_ptr<const lockedplaces::LockedPlacesStaticData> lockedPlacesStaticData;
    std::shared_ptr<const production::ConvertersStaticData> convertersStaticData;
    std::shared_ptr<const production::StorageStaticData> storageData;
    std::shared_ptr<const production::StorageWorkersStaticData> storageWorkersStaticData;
    std::shared_ptr<const givers::GiversStaticData> giversStaticData;
    std::shared_ptr<const player::PlayerStaticData> playerStaticData;
    std::shared_ptr<const production::GenerationSettings> generationSettings;
    std::shared_ptr<const production::CashierStaticData> cashierStaticData;
    std::shared_ptr<const quests::QuestsStaticData> questsStaticData;
    std::shared_ptr<const spawners::CookieStaticData> cookieStaticData;
    std::shared_ptr<const spawners::BossesStaticData> bossesStaticData;

    // Reads every asset from the files the component's scene fields name; false
    // when a field names no file or a file does not read (each logged).
    bool Load(engine::SceneReader& reader);
};

}  // namespace zorez::game
