/*
 * Connects two buttons to the stored vibration flag. Both clicks go through SetVibration, which
 * stores the new value and then flips which button is usable. Handlers are attached only while the
 * component is enabled, whereas the first button state is read from the settings once, in Start.
 */
#include "core/ui/VibrationSettings.h"

#include "core/data/DataManager.h"
#include "engine/haptics/Haptics.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"
#include "framework/feedback/SoundManager.h"

namespace zorez::ui::tools {

void VibrationSettings::SetButtons(engine::Button* onButton, engine::Button* offButton) {
    _onButton = engine::Ref<engine::Button>(onButton);
    _offButton = engine::Ref<engine::Button>(offButton);
}

void VibrationSettings::OnEnable() {
    if (engine::Button* b = _onButton.get())
        b->onClick().Add(this, &VibrationSettings::OnOnButtonClick);
    if (engine::Button* b = _offButton.get())
        b->onClick().Add(this, &VibrationSettings::OnOffButtonClick);
}

// Removes exactly what OnEnable added, so disabling and enabling again does not make one click
// count twice.
void VibrationSettings::OnDisable() {
    if (engine::Button* b = _onButton.get())
        b->onClick().Remove(this, &VibrationSettings::OnOnButtonClick);
    if (engine::Button* b = _offButton.get())
        b->onClick().Remove(this, &VibrationSettings::OnOffButtonClick);
}

void VibrationSettings::Start() {
    UpdateButtons(data::DataManager::Settings()->Vibration());
}

void VibrationSettings::OnOnButtonClick() {
    SetVibration(true);
    // Only this click vibrates, so SetVibration(true) called from code stays silent on the device.
    engine::Haptics::Vibrate();
}

void VibrationSettings::OnOffButtonClick() {
    SetVibration(false);
}

void VibrationSettings::SetVibration(bool isVibration) {
    // The sound is optional: without a sound manager the setting is still stored.
    if (auto* sound = sound::SoundManager::Instance())
        sound->PlaySound(sound::SoundType::ButtonClick);
    data::DataManager::Settings()->SetVibration(isVibration);
    UpdateButtons(isVibration);
}

// The two buttons are always opposites: with vibration on, the on button is locked and the off
// button is free.
void VibrationSettings::UpdateButtons(bool isVibration) {
    if (engine::Button* b = _onButton.get())
        b->SetInteractable(!isVibration);
    if (engine::Button* b = _offButton.get())
        b->SetInteractable(isVibration);
}

void VibrationSettings::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_onButton", _onButton);
    reader.ComponentRef("_offButton", _offButton);
}

void VibrationSettings::OnCloned(const engine::CloneMap& map) {
    _onButton = map.Remap(_onButton);
    _offButton = map.Remap(_offButton);
}

}  // namespace zorez::ui::tools
