#pragma once

namespace zorez {

// Registers the framework's scene component types under their type names.
void RegisterFrameworkComponents();

}  // namespace zorez
