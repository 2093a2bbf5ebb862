#pragma once
namespace zorez {

// Lets scene descriptions name the scene helper components (bars, visibility,
// random variants, delays, followers, the multi-tap).
void RegisterToolsComponents();

}  // namespace zorez
