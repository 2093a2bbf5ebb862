/*
 * Caches one SaveData per name in state that lives for the run, making it over the installed
 * store, or over a memory store when none was set.
 */
#include "core/saves/SaveAssets.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/platform/MemoryPreferenceStore.h"

namespace zorez::saves {
namespace {

struct Assets {
    std::shared_ptr<engine::PreferenceStore> store;
    std::map<std::string, std::shared_ptr<SaveData>> saves;
};

Assets& State() {
    static Assets assets;
    return assets;
}

}  // namespace

void SaveAssets::SetStore(std::shared_ptr<engine::PreferenceStore> store) {
    State().store = std::move(store);
    // The cached objects were built over the previous store. References returned by Get end here;
    // copied pointers keep their object.
    State().saves.clear();
}

const std::shared_ptr<SaveData>& SaveAssets::Get(const std::string& name) {
    Assets& assets = State();
    auto it = assets.saves.find(name);
    if (it != assets.saves.end()) return it->second;
    if (!assets.store) {
        engine::Log::Warning("No preference store is installed; the game is kept in memory and not saved");
        assets.store = std::make_shared<engine::MemoryPreferenceStore>();
    }
    // Map nodes stay put on insertion, so the reference lasts until SetStore clears the map.
    return assets.saves.emplace(name, std::make_shared<SaveData>(assets.store, name)).first->second;
}

}  // namespace zorez::saves
