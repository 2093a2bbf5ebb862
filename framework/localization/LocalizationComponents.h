#pragma once
namespace zorez {

// Lets scene descriptions name LocalizedText and LocalizedDropdown.
void RegisterLocalizationComponents();

}  // namespace zorez
