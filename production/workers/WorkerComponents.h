#pragma once

namespace zorez::production {

// Registers the scene component types of the miners and the miners' storage
// under their type names. Run once at boot.
void RegisterWorkerComponents();

}  // namespace zorez::production
