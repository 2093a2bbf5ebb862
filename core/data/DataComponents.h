#pragma once

namespace zorez::data {

// Registers the data root's component type under its type name and makes it
// the data root that framework components wait for. Run once at boot.
void RegisterDataComponents();

}  // namespace zorez::data
