/*
 * Ties the storage views and the storage worker's view to the names they are registered under in
 * the component registry.
 */
#include "production/storages/StorageComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "production/storages/BagView.h"
#include "production/storages/MaxCountLayoutResView.h"
#include "production/storages/StorageLayoutView.h"
#include "production/storages/StoragePlaceView.h"
#include "production/storageworkers/StorageWorkerView.h"

namespace zorez::production {

void RegisterStorageComponents() {
    using engine::ComponentRegistry;
    // The name is a literal, separate from the type: renaming a class leaves its registered name
    // as it was, and changing the literal changes the name that lookups have to use. A new storage
    // component needs its own line here.
    ComponentRegistry::Register<views::storages::StorageLayoutView>("StorageLayoutView");
    ComponentRegistry::Register<views::storages::ResourceView>("ResourceView");
    ComponentRegistry::Register<views::storages::MaxCountResourceView>("MaxCountResourceView");
    ComponentRegistry::Register<views::storages::MaxCountLayoutResView>("MaxCountLayoutResView");
    ComponentRegistry::Register<views::storages::StorageView>("StorageView");
    ComponentRegistry::Register<views::storages::StoragePlaceView>("StoragePlaceView");
    ComponentRegistry::Register<views::storages::BagView>("BagView");
    ComponentRegistry::Register<StorageWorkerView>("StorageWorkerView");
}

}  // namespace zorez::production
