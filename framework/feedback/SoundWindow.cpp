/*
 * Sends the window's show or hide sound to the SoundManager, each behind its own flag, and stays
 * silent when there is no manager.
 */
#include "framework/feedback/SoundWindow.h"

#include "engine/scene/SceneReader.h"
#include "framework/feedback/SoundManager.h"

namespace zorez::sound {

void SoundWindow::OnEnable() {
    if (!_playOnEnable)
        return;
    if (SoundManager* manager = SoundManager::Instance())
        manager->PlaySound(_showSound);
}

void SoundWindow::Disabled() {
    if (!_playOnDisable)
        return;
    if (SoundManager* manager = SoundManager::Instance())
        manager->PlaySound(_hideSound);
}

void SoundWindow::Deserialize(engine::SceneReader& reader) {
    // The current value is passed as the fallback, so an absent or misspelled field leaves the
    // default or the value from SetSounds.
    _showSound = ReadSoundType(reader, "showSound", _showSound);
    _hideSound = ReadSoundType(reader, "hideSound", _hideSound);
    _playOnEnable = reader.Bool("playOnEnable", _playOnEnable);
    _playOnDisable = reader.Bool("playOnDisable", _playOnDisable);
}

}  // namespace zorez::sound
