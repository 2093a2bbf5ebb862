#pragma once

namespace engine {

// Registers the audio component types under their type names.
void RegisterAudioComponents();

}  // namespace engine
