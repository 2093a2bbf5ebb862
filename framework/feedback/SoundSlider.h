#pragma once
// A volume slider: dragging sets the sound (or music) volume at every step;
// letting go saves the settings, clicks and gives a selection haptic.
//
// The settings are saved through the data layer, which installs the save
// action with SetSettingsSaver at boot (until then releasing saves nothing).
//
// Authored field: "isMusic".
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Slider.h"

namespace zorez::sound {

class SoundSlider : public engine::ComponentOf<SoundSlider>, public engine::IPointerUpHandler {
public:
    static void SetSettingsSaver(std::function<void()> save);

    bool isMusic() const { return _isMusic; }
    void SetIsMusic(bool isMusic) { _isMusic = isMusic; }

    void OnPointerUp(const engine::PointerEventData& data) override;

    void OnCloned(const engine::CloneMap& map) override;
    void Deserialize(engine::SceneReader& reader) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static std::function<void()>& SettingsSaver();
    void OnValueChanged(float volume);
    engine::ListenerKey ValueKey() const { return engine::ListenerKey{this, "SoundSlider.OnValueChanged"}; }

    bool _isMusic = false;
    engine::Ref<engine::Slider> _slider;
};

}  // namespace zorez::sound
