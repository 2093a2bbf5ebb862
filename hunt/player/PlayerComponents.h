#pragma once
namespace zorez::player {

// Lets scene descriptions name the player's, input, camera, tree and saw components.
void RegisterPlayerComponents();

}  // namespace zorez::player
