#pragma once

namespace zorez::data {

// Registers the data root's component type under its type name, makes it the
// data root that framework components wait for and the settings saver of the
// volume sliders. Run once at boot.
void RegisterDataComponents();

}  // namespace zorez::data
