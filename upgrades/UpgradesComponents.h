#pragma once
namespace zorez::upgrades {

// The scene components of the grades and places, and the unlock conditions
// the places' data may hold.
void RegisterUpgradesComponents();

}  // namespace zorez::upgrades
