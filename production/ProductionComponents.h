#pragma once
namespace zorez::production {

// Lets scene descriptions name the converters' components and the island data
// name the converter price-level condition.
void RegisterProductionComponents();

}  // namespace zorez::production
