/*
 * Waits for a VisibilityChecker to report an object hidden long enough, then calls
 * DoWhenInvisible. The checker's events start a polling routine, and _check holds its id so that a
 * new start or a disable can stop it. The visible event is listened to only when the object was
 * already hidden on enabling, and only until it first shows; _listensVisible records that.
 */
#include "framework/tools/DoToInvisible.h"

#include "engine/async/Awaiters.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"

namespace zorez::tools {

void DoToInvisible::OnEnable() {
    VisibilityChecker* checker = _visibilityChecker.get();
    if (!checker)
        return;
    checker->OnBecomeInvisible.Add(this, &DoToInvisible::BecameInvisible);
    if (!checker->IsVisible()) {
        StartCheck(_delayFromStart);
        checker->OnBecomeVisible.Add(this, &DoToInvisible::BecameVisible);
        _listensVisible = true;
    }
}

void DoToInvisible::OnDisable() {
    StopCheck();
    if (VisibilityChecker* checker = _visibilityChecker.get()) {
        checker->OnBecomeInvisible.Remove(this, &DoToInvisible::BecameInvisible);
        if (_listensVisible)
            checker->OnBecomeVisible.Remove(this, &DoToInvisible::BecameVisible);
    }
    // Cleared even when the checker is gone, so the next enable starts from a clean state.
    _listensVisible = false;
}

void DoToInvisible::BecameVisible() {
    StopCheck();
    if (VisibilityChecker* checker = _visibilityChecker.get())
        checker->OnBecomeVisible.Remove(this, &DoToInvisible::BecameVisible);
    _listensVisible = false;
}

void DoToInvisible::BecameInvisible() {
    // Stops the earlier check first, so that _check refers to the one routine running.
    StopCheck();
    if (gameObject()->activeInHierarchy())
        StartCheck(_delay);
}

void DoToInvisible::StartCheck(float delay) {
    _check = StartRoutine([this, delay](engine::CancellationToken token) { return Check(delay, token); });
}

void DoToInvisible::StopCheck() {
    if (_check)
        StopRoutine(*_check);
    _check.reset();
}

// Polls every _checkTime seconds and goes on polling while the object is in view. The comparison
// is strict: with a delay of 3, a poll that reads 3.0 waits on and one that reads 3.5 acts.
engine::Task<> DoToInvisible::Check(float delay, engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    while (true) {
        co_await engine::Delay(_checkTime, token);
        VisibilityChecker* checker = _visibilityChecker.get();
        if (!checker)
            co_return;
        if (!checker->IsVisible() && checker->InvisibleTime() > delay)
            break;
    }
    // Cleared before the action, which may disable this object: OnDisable would otherwise stop the
    // very routine that is running.
    _check.reset();
    DoWhenInvisible();
    // Looked up again because the action may have removed the checker.
    if (VisibilityChecker* checker = _visibilityChecker.get())
        checker->ResetHideTime();
}

void DoToInvisible::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_visibilityChecker", _visibilityChecker);
    _delay = reader.Float("_delay", _delay);
    _delayFromStart = reader.Float("_delayFromStart", _delayFromStart);
    _checkTime = reader.Float("_checkTime", _checkTime);
}

void DoToInvisible::OnCloned(const engine::CloneMap& map) {
    _visibilityChecker = map.Remap(_visibilityChecker);
}

}  // namespace zorez::tools
