/*
 * Turns a button click into a haptic tick and a sound request to SoundManager. The click listener
 * exists only while the component is enabled. PlaySound decides between playing now and queuing a
 * tween, and both ways end in PlayIt.
 */
#include "framework/feedback/SoundButton.h"

#include "engine/haptics/Haptics.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"
#include "engine/tween/Tweens.h"
#include "framework/feedback/SoundManager.h"

namespace zorez::sound {

void SoundButton::Awake() {
    _button = engine::Ref<engine::Button>(GetComponent<engine::Button>());
}

void SoundButton::OnEnable() {
    // The key is built from this component and a fixed text, so OnDisable can rebuild it and
    // remove exactly this listener.
    if (engine::Button* button = _button.get())
        button->onClick().Add(ClickKey(), [this] { PlaySound(); });
}

void SoundButton::OnDisable() {
    // Drops delayed sounds that have not started yet.
    engine::Tweens::Kill(engine::TweenId(this));
    if (engine::Button* button = _button.get())
        button->onClick().Remove(ClickKey());
}

void SoundButton::PlaySound() {
    engine::Haptics::Selection();
    // A delay of 0.05 counts as none and skips the tween.
    if (_delay < 0.1f) {
        if (_isResetAble)
            SoundManager::Stop(_soundType);
        PlayIt();
        return;
    }
    // With the flag set, three quick clicks leave one pending sound, the last; without it, all
    // three play, each after its own delay.
    if (_isResetAble) {
        engine::Tweens::Kill(engine::TweenId(this));
        SoundManager::Stop(_soundType);
    }
    engine::Ref<SoundButton> self(this);
    engine::Tweens::Sequence()
        .AppendInterval(_delay)
        .AppendCallback([self] {
            if (SoundButton* b = self.get())
                b->PlayIt();
        })
        .SetId(engine::TweenId(this))
        .SetLink(gameObject());
}

void SoundButton::PlayIt() {
    // The 0.5 is the reset time in seconds: a click within it raises the pitch, and _pitch is not
    // used here.
    if (_isPitchSound)
        SoundManager::PlayPitch(_soundType, _volume, 0.5f);
    else
        SoundManager::Play(_soundType, _pitch, _volume, 0.f, _isResetAble);
}

void SoundButton::OnCloned(const engine::CloneMap& map) {
    _button = map.Remap(_button);
}

void SoundButton::Deserialize(engine::SceneReader& reader) {
    _soundType = ReadSoundType(reader, "soundType", _soundType);
    _delay = reader.Float("delay", _delay);
    _isResetAble = reader.Bool("isResetAble", _isResetAble);
    _isPitchSound = reader.Bool("isPitchSound", _isPitchSound);
    _volume = reader.Float("volume", _volume);
    _pitch = reader.Float("pitch", _pitch);
}

}  // namespace zorez::sound
