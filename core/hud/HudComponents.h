#pragma once

namespace zorez {

// Registers the HUD's scene component types under their type names.
void RegisterHudComponents();

}  // namespace zorez
