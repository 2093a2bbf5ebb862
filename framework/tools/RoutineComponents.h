#pragma once

namespace zorez {

// Registers the routine-driven machine and executor component types under their type names.
void RegisterRoutineComponents();

}  // namespace zorez
