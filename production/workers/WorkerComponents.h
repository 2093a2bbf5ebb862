#pragma once

namespace zorez::production {

// Registers the scene component types of the hired workers (storage
// workers, miners, the miners' storage) under their type names. Run once at boot.
void RegisterWorkerComponents();

}  // namespace zorez::production
