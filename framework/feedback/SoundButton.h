#pragma once
// Plays a sound when its button is clicked, at once or after a delay of game
// time, optionally with rising pitch or restarting the sound.
//
// Authored fields: "soundType", "delay", "isResetAble", "isPitchSound",
// "volume", "pitch".
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "framework/feedback/SoundType.h"

namespace zorez::sound {

class SoundButton : public engine::ComponentOf<SoundButton> {
public:
    struct Settings {
        SoundType soundType = SoundType::ButtonClick;
        float delay = 0.f;
        bool isResetAble = false;
        bool isPitchSound = false;
        float volume = 1.f;
        float pitch = 1.f;
    };
    void Configure(const Settings& s) {
        _soundType = s.soundType;
        _delay = s.delay;
        _isResetAble = s.isResetAble;
        _isPitchSound = s.isPitchSound;
        _volume = s.volume;
        _pitch = s.pitch;
    }

    void PlaySound();

    void OnCloned(const engine::CloneMap& map) override;
    void Deserialize(engine::SceneReader& reader) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayIt();
    engine::ListenerKey ClickKey() const { return engine::ListenerKey{this, "SoundButton.PlaySound"}; }

    SoundType _soundType = SoundType::ButtonClick;
    float _delay = 0.f;
    bool _isResetAble = false;
    bool _isPitchSound = false;
    float _volume = 1.f;
    float _pitch = 1.f;
    engine::Ref<engine::Button> _button;
};

}  // namespace zorez::sound
