/*
 * Boots the game in two stages: Deserialize turns the scene fields into shared assets, and the
 * routine begun in Start uses them. Start dereferences _saveData, so Deserialize has to run first.
 * The saved island's index is read only after the save has loaded.
 */
#include "game/GameLoader.h"

#include "core/data/DataManager.h"
#include "core/data/StaticDataLoader.h"
#include "core/saves/SaveAssets.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneReader.h"
#include "framework/scenes/GatesManager.h"

namespace zorez::game {

void GameLoader::Deserialize(engine::SceneReader& reader) {
    _saveData = saves::SaveAssets::Get(reader.String("_saveData", saves::SaveData::kAssetName));
    const std::string islands = reader.String("_levelsStaticData");
    if (islands.empty()) {
        // Leaves _levelsStaticData null, which Start checks after its delay, so the save still
        // loads but no island opens.
        reader.Error("_levelsStaticData", "names no static-data file");
        return;
    }
    data::StaticDataLoader loader;
    _levelsStaticData = loader.Load<levels::LevelsStaticData>(islands);
}

void GameLoader::Start() {
    StartRoutine([this](engine::CancellationToken token) -> engine::Task<> {
        // Holds shared ownership across the delay, so the component lives until the routine ends.
        auto self = engine::SharedFrom(this);
        _saveData->Load();
        data::DataManager::Instance()->SetSaveData(_saveData->GameSettingsPtr(), _saveData->TimersPtr());
        co_await engine::Delay(kStartDelay, token);
        if (!_levelsStaticData) {
            engine::Log::Error("GameLoader: no island opens: the islands file did not read (see the lines above)");
            co_return;
        }
        const levels::LevelData& island = _levelsStaticData->GetLevelData(_saveData->LevelsSave().Level);
        scenes::GatesManager::LoadScene(island.SceneIndex);
    });
}

}  // namespace zorez::game
