/*
 * Turns joystick presses and releases into move and stop events for one circle and keeps the
 * circle's view in step with the player. A press starts a polling coroutine; a release tests the
 * position once and ends the poll. Every start and stop goes through CancelPoll, so one poll at
 * most is live.
 */
#include "hunt/player/PlayerStopZone.h"

#include "engine/async/Awaiters.h"

namespace zorez::player {

std::shared_ptr<PlayerStopZone> PlayerStopZone::Create(std::shared_ptr<PlayerMoveController> moveController,
                                                       std::shared_ptr<views::player::StopZoneView> stopZoneView,
                                                       bool isAddListeners) {
    // The constructor is private, out of reach of make_shared. Shared ownership is required,
    // because the handlers and the poll call shared_from_this.
    std::shared_ptr<PlayerStopZone> zone(new PlayerStopZone(std::move(moveController), std::move(stopZoneView)));
    if (isAddListeners) zone->AddListeners();
    // Fills _isPlayerInside, which is empty until now, so the view gets a first state whichever it
    // is.
    zone->Show(zone->IsInside());
    return zone;
}

PlayerStopZone::PlayerStopZone(std::shared_ptr<PlayerMoveController> moveController,
                               std::shared_ptr<views::player::StopZoneView> stopZoneView)
    : _moveController(std::move(moveController)),
      _stopZoneView(std::move(stopZoneView)),
      _range(_stopZoneView->Radius()),
      _position(_stopZoneView->Position()) {}

void PlayerStopZone::AddListeners() {
    RemoveListeners();
    input::InputController& input = _moveController->InputController();
    input.EventMovePointerUp.Add(this, &PlayerStopZone::OnPointerUp);
    input.EventMovePointerDown.Add(this, &PlayerStopZone::OnPointerDown);
}

void PlayerStopZone::RemoveListeners() {
    input::InputController& input = _moveController->InputController();
    input.EventMovePointerUp.Remove(this, &PlayerStopZone::OnPointerUp);
    input.EventMovePointerDown.Remove(this, &PlayerStopZone::OnPointerDown);
}

void PlayerStopZone::Dispose() {
    RemoveListeners();
    CancelPoll();
    EventPlayerStopped.Clear();
    EventMove.Clear();
}

void PlayerStopZone::OnPointerDown() {
    // Holds the zone while listeners run, since one of them may drop the last outside reference.
    auto self = shared_from_this();
    EventMove.Invoke();
    CancelPoll();
    _cancellationTokenSource = std::make_unique<engine::CancellationTokenSource>();
    engine::Forget(Poll(_cancellationTokenSource->Token()));
}

void PlayerStopZone::OnPointerUp() {
    auto self = shared_from_this();
    if (IsInside()) EventPlayerStopped.Invoke();
    CancelPoll();
}

bool PlayerStopZone::IsInside() const {
    // Both sides are squared to spare a root: with a radius of 2, a squared distance of 4 still
    // counts as inside.
    return engine::Vector3::SqrDistance(_moveController->Position(), _position) <= _range * _range;
}

void PlayerStopZone::Show(bool isInside) {
    // Recorded even when the view is gone, so the poll does not call again for the same state.
    _isPlayerInside = isInside;
    if (!_stopZoneView->IsAlive()) return;
    if (isInside)
        _stopZoneView->OnPlayerInZone();
    else
        _stopZoneView->OnPlayerOutZone();
}

void PlayerStopZone::CancelPoll() {
    if (!_cancellationTokenSource) return;
    _cancellationTokenSource->Cancel();
    _cancellationTokenSource->Dispose();
    _cancellationTokenSource.reset();
}

engine::Task<> PlayerStopZone::Poll(engine::CancellationToken token) {
    // The running poll owns a reference, so letting go of the zone does not end it; a release or
    // Dispose does, through the cancelled wait.
    auto self = shared_from_this();
    while (true) {
        const bool isInside = IsInside();
        if (_isPlayerInside != isInside) Show(isInside);
        co_await engine::Delay(kUpdateTime, token);
    }
}

}  // namespace zorez::player
