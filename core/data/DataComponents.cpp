/*
 * Connects DataManager to framework code through callbacks, so the framework need not include it.
 */
#include "core/data/DataComponents.h"

#include "core/data/DataManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/feedback/SoundSlider.h"
#include "framework/singletons/DataRoot.h"

namespace zorez::data {

void RegisterDataComponents() {
    engine::ComponentRegistry::Register<DataManager>("DataManager");
    tools::DataRoot::SetInitializedQuery(&DataManager::IsInitialized);
    // Settings() is looked up at each save, so a manager replaced by SetSaveData is picked up.
    sound::SoundSlider::SetSettingsSaver([] { DataManager::Settings()->SaveSettings(); });
}

}  // namespace zorez::data
