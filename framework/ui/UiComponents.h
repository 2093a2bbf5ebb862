#pragma once
namespace zorez {

// Lets scene descriptions name the popups, the game-speed, community and share
// buttons, the small widgets and the UI pool.
void RegisterUiComponents();

}  // namespace zorez
