#pragma once
// The run's root save objects by asset name: data assets that outlive scenes
// (the boot scene loads one, the island scenes read it). Each is made on first
// use over the run's preference store.
#include <memory>
#include <string>

#include "core/saves/SaveData.h"
#include "engine/platform/PreferenceStore.h"

namespace zorez::saves {

class SaveAssets {
public:
    SaveAssets() = delete;

    // The store of the saved game; installing one drops the objects made so far.
    static void SetStore(std::shared_ptr<engine::PreferenceStore> store);
    // The object of that name; without an installed store it lives in memory
    // only, with a warning.
    static const std::shared_ptr<SaveData>& Get(const std::string& name);
};

}  // namespace zorez::saves
