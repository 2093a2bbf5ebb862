#pragma once
// Registers the storages' scene components.
namespace zorez::production {

void RegisterStorageComponents();

}  // namespace zorez::production
