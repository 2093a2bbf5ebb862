#pragma once

namespace zorez {

// Registers the sound, effects and flying-item component types under their type names.
void RegisterFeedbackComponents();

}  // namespace zorez
