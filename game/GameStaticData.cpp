/*
 * Fills the asset pointers through one loader and one generic lambda. A field that names no file
 * does not stop the others, so a single call reports all such fields.
 */
#include "game/GameStaticData.h"

#include "core/data/AnimationsStaticDataReader.h"
#include "core/data/StaticDataLoader.h"

namespace zorez::game {

bool GameStaticData::Load(engine::SceneReader& reader) {
    data::StaticDataLoader loader;
    bool named = true;
    auto load = [&](const char* field, auto& asset, auto&&... read) {
        using T = std::remove_const_t<typename std::decay_t<decltype(asset)>::element_type>;
        const std::string path = reader.String(field);
        if (path.empty()) {
            reader.Error(field, "names no static-data file");
            named = false;
            return;
        }
        asset = loader.Load<T>(path, read...);
    };
    load("_progressionData", progressionData);
    load("_pickUpsStaticData", pickUpsStaticData);
    load("_levelsStaticData", levelsStaticData);
    load("_currencyStaticData", currencyStaticData);
    load("_resVisualData", resVisualData);
    // The extra argument is passed on to the loader as the function that reads this asset.
    load("_animationsStaticData", animationsStaticData, data::ReadAnimationsStaticData);
    load("_lockedPlacesStaticData", lockedPlacesStaticData);
    load("_convertersStaticData", convertersStaticData);
    load("_storageData", storageData);
    load("_storageWorkersStaticData", storageWorkersStaticData);
    load("_giversStaticData", giversStaticData);
    load("_playerStaticData", playerStaticData);
    load("_generationSettings", generationSettings);
    load("_cashierStaticData", cashierStaticData);
    load("_questsStaticData", questsStaticData);
    load("_cookieStaticData", cookieStaticData);
    load("_bossesStaticData", bossesStaticData);
    // Both checks are needed: an empty field never reaches the loader, so HasErrors cannot tell of
    // it.
    return named && !loader.HasErrors();
}

}  // namespace zorez::game
