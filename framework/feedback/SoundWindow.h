#pragma once
// Plays a sound when its window opens (is enabled) and when it closes (is
// disabled other than by the application quitting).
//
// Authored fields: "showSound", "hideSound" (sound type names),
// "playOnEnable", "playOnDisable".
#include "framework/feedback/SoundType.h"
#include "framework/singletons/QuitChecker.h"

namespace zorez::sound {

class SoundWindow : public engine::ComponentOf<SoundWindow, tools::QuitChecker> {
public:
    void SetSounds(SoundType showSound, SoundType hideSound) {
        _showSound = showSound;
        _hideSound = hideSound;
    }
    void SetPlayOn(bool playOnEnable, bool playOnDisable) {
        _playOnEnable = playOnEnable;
        _playOnDisable = playOnDisable;
    }

    void Deserialize(engine::SceneReader& reader) override;

protected:
    void OnEnable() override;
    void Disabled() override;

private:
    SoundType _showSound = SoundType::MenuShow;
    SoundType _hideSound = SoundType::MenuHide;
    bool _playOnEnable = true;
    bool _playOnDisable = true;
};

}  // namespace zorez::sound
