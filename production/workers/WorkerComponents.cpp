/*
 * Registers the miner and miners' storage components under fixed names. The strings are separate
 * from the C++ class names, so renaming a class does not change its key.
 */
#include "production/workers/WorkerComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "production/miners/MinerView.h"
#include "production/miners/MinersStoragePlaceView.h"
#include "production/miners/MinersStorageView.h"

namespace zorez::production {

void RegisterWorkerComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<MinerView>("MinerView");
    ComponentRegistry::Register<MinersStorageView>("MinersStorageView");
    ComponentRegistry::Register<MinersStoragePlaceView>("MinersStoragePlaceView");
}

}  // namespace zorez::production
