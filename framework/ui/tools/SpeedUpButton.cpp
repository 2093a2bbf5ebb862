/*
 * A two-state switch whose state is not a member but the default game speed in TimeManager, shared
 * with SpeedButtonLoading. Enabling draws the icons from that value, and a click flips it, redraws
 * the icons and applies it to the engine.
 */
#include "framework/ui/tools/SpeedUpButton.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"
#include "framework/async/TimeManager.h"

namespace zorez::ui::tools {
namespace {
using zorez::tools::time_utils::TimeManager;
}

void SpeedUpButton::SetIcons(engine::GameObject* speedOn, engine::GameObject* speedOff) {
    _speedOn = engine::Ref<engine::GameObject>(speedOn);
    _speedOff = engine::Ref<engine::GameObject>(speedOff);
}

void SpeedUpButton::Awake() {
    _button = engine::Ref<engine::Button>(GetComponent<engine::Button>());
}

void SpeedUpButton::Enabled() {
    if (engine::Button* b = _button.get())
        b->onClick().Add(this, &SpeedUpButton::OnClick);
    // Reads the shared speed afresh, since another button may have changed it while this one was
    // disabled.
    UpdateIcon(TimeManager::DefaultGameSpeed);
}

void SpeedUpButton::Disabled() {
    if (engine::Button* b = _button.get())
        b->onClick().Remove(this, &SpeedUpButton::OnClick);
}

void SpeedUpButton::OnClick() {
    // Anything above 1 drops back to 1 and the rest goes to 2, so a stored 1.5 becomes 1.
    float speed = TimeManager::DefaultGameSpeed > 1.f ? 1.f : 2.f;
    TimeManager::DefaultGameSpeed = speed;
    UpdateIcon(speed);
    engine::Engine::Current().SetTimeScale(speed);
}

void SpeedUpButton::UpdateIcon(float speed) {
    // The limit lies between the two speeds a click can set, so after a click one icon is on and
    // the other off. Either icon may be unset.
    if (engine::GameObject* off = _speedOff.get())
        off->SetActive(speed < 1.5f);
    if (engine::GameObject* on = _speedOn.get())
        on->SetActive(speed > 1.5f);
}

void SpeedUpButton::Deserialize(engine::SceneReader& reader) {
    reader.ObjectRef("_speedOn",
                     [this](engine::GameObject* g) { _speedOn = engine::Ref<engine::GameObject>(g); });
    reader.ObjectRef("_speedOff",
                     [this](engine::GameObject* g) { _speedOff = engine::Ref<engine::GameObject>(g); });
}

void SpeedUpButton::OnCloned(const engine::CloneMap& map) {
    _speedOn = map.Remap(_speedOn);
    _speedOff = map.Remap(_speedOff);
    _button = map.Remap(_button);
}

}  // namespace zorez::ui::tools
