#pragma once
namespace zorez {

// Lets scene descriptions name the controls that read and write the saved
// settings: VibrationSettings, QualityMenu, LocalizationActivator,
// LanguageButton and ShadowController.
void RegisterCoreUiComponents();

}  // namespace zorez
