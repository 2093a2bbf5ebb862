/*
 * Ties a UI slider to the SoundManager instance in both directions. Awake finds the slider,
 * enabling adds a listener and then sets the slider to the manager's current volume, and later
 * changes flow through the listener into the music or the sound volume. The save action is one
 * static function shared by all sliders, and it runs on release, not at each change.
 */
#include "framework/feedback/SoundSlider.h"

#include "engine/core/Log.h"
#include "engine/haptics/Haptics.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"
#include "framework/feedback/SoundManager.h"

namespace zorez::sound {

std::function<void()>& SoundSlider::SettingsSaver() {
    static std::function<void()> save;
    return save;
}

void SoundSlider::SetSettingsSaver(std::function<void()> save) {
    SettingsSaver() = std::move(save);
}

void SoundSlider::Awake() {
    _slider = engine::Ref<engine::Slider>(GetComponent<engine::Slider>());
}

void SoundSlider::OnEnable() {
    engine::Slider* slider = _slider.get();
    if (slider == nullptr)
        return;
    slider->onValueChanged().Add(ValueKey(), [this](float v) { OnValueChanged(v); });
    SoundManager* manager = SoundManager::Instance();
    // Before the manager is initialized the slider keeps its own value; the listener added above
    // stays in place either way.
    if (manager == nullptr || !manager->IsInitialized())
        return;
    // A value that differs from what the slider shows comes back through OnValueChanged.
    slider->SetValue(_isMusic ? manager->MusicVolume() : manager->SoundVolume());
}

// The listener is found by the same ValueKey it was added with, so its captured this is not called
// while the slider is disabled.
void SoundSlider::OnDisable() {
    if (engine::Slider* slider = _slider.get())
        slider->onValueChanged().Remove(ValueKey());
}

void SoundSlider::OnValueChanged(float volume) {
    SoundManager* manager = SoundManager::Instance();
    if (manager == nullptr)
        return;
    if (_isMusic)
        manager->SetMusicVolume(volume);
    else
        manager->SetSoundVolume(volume);
}

void SoundSlider::OnPointerUp(const engine::PointerEventData&) {
    if (const auto& save = SettingsSaver())
        save();
    if (SoundManager* manager = SoundManager::Instance())
        manager->PlaySound(SoundType::ButtonClick);
    engine::Haptics::Selection();
    engine::Log::Warning("Save Volume chnages");
}

void SoundSlider::OnCloned(const engine::CloneMap& map) {
    _slider = map.Remap(_slider);
}

void SoundSlider::Deserialize(engine::SceneReader& reader) {
    _isMusic = reader.Bool("isMusic", _isMusic);
}

}  // namespace zorez::sound
