/*
 * Counts button taps and, once the right pattern has been made, switches a set of objects with
 * each tap. A tap adds to the current group and restarts a one-second routine, which judges the
 * group when it runs out. The button is hooked only in OnEnable, so SetTargets belongs before
 * enabling.
 */
#include "framework/cheats/ShowOnRightTaps.h"

#include "engine/async/Awaiters.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"

namespace zorez::cheats {

void ShowOnRightTaps::SetTargets(engine::Button* button, std::vector<engine::GameObject*> toEnable) {
    _button = engine::Ref<engine::Button>(button);
    _toEnablee.clear();
    for (auto* g : toEnable)
        _toEnablee.emplace_back(g);
}

void ShowOnRightTaps::OnEnable() {
    if (engine::Button* b = _button.get())
        b->onClick().Add(this, &ShowOnRightTaps::OnButtonTap);
}

void ShowOnRightTaps::OnDisable() {
    if (engine::Button* b = _button.get())
        b->onClick().Remove(this, &ShowOnRightTaps::OnButtonTap);
}

void ShowOnRightTaps::OnButtonTap() {
    ++_tapCount;
    // Drops the pause begun by the previous tap, so only the last tap of a group gets to judge it.
    StopAllRoutines();
    StartRoutine([this](engine::CancellationToken token) { return ResetAfterPause(token); });
    if (_tapCount == _comboCount + 5) {
        _tapCount = 0;
        _comboCount = 0;
    }
    if (!_isActivated)
        return;
    for (const auto& ref : _toEnablee)
        if (engine::GameObject* g = ref.get())
            g->SetActive(!g->activeSelf());
}

engine::Task<> ShowOnRightTaps::ResetAfterPause(engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    co_await engine::Delay(1.f, token);
    // From 0, groups of 1, 2 and 3 taps raise the combo to 1, 2 and 3. A wrong group, such as 3
    // taps at a combo of 1, leaves the combo as it is.
    if (_tapCount == _comboCount + 1) {
        _comboCount = _tapCount;
        if (_comboCount >= 3) {
            _tapCount = 0;
            _comboCount = 0;
            _isActivated = true;
        }
    }
    _tapCount = 0;
}

void ShowOnRightTaps::Deserialize(engine::SceneReader& reader) {
    _toEnablee.resize(reader.ObjectRefs("_toEnablee", [this](std::size_t i, engine::GameObject* g) {
        _toEnablee[i] = engine::Ref<engine::GameObject>(g);
    }));
    reader.ComponentRef("_button", _button);
}

void ShowOnRightTaps::OnCloned(const engine::CloneMap& map) {
    for (auto& ref : _toEnablee)
        ref = map.Remap(ref);
    _button = map.Remap(_button);
}

}  // namespace zorez::cheats
