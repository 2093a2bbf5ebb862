#pragma once
namespace zorez {

// Lets scene descriptions name the cheats panel's components.
void RegisterCheatsComponents();

}  // namespace zorez
