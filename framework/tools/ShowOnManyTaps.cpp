/*
 * Counts button presses and restarts a reset timer on each one; reaching the limit zeroes the
 * count and flips each listed object that still exists. The button is listened to only between
 * enable and disable.
 */
#include "framework/tools/ShowOnManyTaps.h"

#include "engine/async/Awaiters.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"

namespace zorez::tools {

void ShowOnManyTaps::SetTargets(engine::Button* button, std::vector<engine::GameObject*> toEnable) {
    _button = engine::Ref<engine::Button>(button);
    _toEnable.assign(toEnable.begin(), toEnable.end());
}

void ShowOnManyTaps::OnEnable() {
    if (engine::Button* b = _button.get())
        b->onClick().Add(this, &ShowOnManyTaps::OnTap);
}

void ShowOnManyTaps::OnDisable() {
    if (engine::Button* b = _button.get())
        b->onClick().Remove(this, &ShowOnManyTaps::OnTap);
}

void ShowOnManyTaps::OnTap() {
    ++_tapCount;
    // Cancels the previous timer so the delay counts from the latest tap. It stops every routine
    // of this component, so another routine added here would be stopped as well.
    StopAllRoutines();
    StartRoutine([this](engine::CancellationToken token) { return ResetLater(token); });
    // With the default of 5, taps one to four return here and the fifth goes on.
    if (_tapCount < _maxTapCount)
        return;
    _tapCount = 0;
    for (const auto& ref : _toEnable)
        if (engine::GameObject* g = ref.get())
            g->SetActive(!g->activeSelf());
}

engine::Task<> ShowOnManyTaps::ResetLater(engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    co_await engine::Delay(kResetTime, token);
    _tapCount = 0;
}

void ShowOnManyTaps::Deserialize(engine::SceneReader& reader) {
    _maxTapCount = reader.Int("_maxTapCount", _maxTapCount);
    // The callback writes by index into a list sized from the returned count, so the references
    // must arrive after the resize.
    _toEnable.resize(reader.ObjectRefs("_toEnable", [this](std::size_t i, engine::GameObject* g) {
        _toEnable[i] = engine::Ref<engine::GameObject>(g);
    }));
    reader.ComponentRef("_button", _button);
}

void ShowOnManyTaps::OnCloned(const engine::CloneMap& map) {
    for (auto& ref : _toEnable)
        ref = map.Remap(ref);
    _button = map.Remap(_button);
}

}  // namespace zorez::tools
