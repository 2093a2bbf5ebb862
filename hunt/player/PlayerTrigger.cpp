/*
 * Samples the distance between the player and a centre and turns it into enter and exit events.
 * One coroutine compares each sample with the remembered state, so listeners hear crossings only.
 * The cancellation source also marks the trigger as usable: once Dispose has reset it, Activate is
 * refused.
 */
#include "hunt/player/PlayerTrigger.h"

#include "engine/async/Awaiters.h"

namespace zorez::player {

std::shared_ptr<PlayerTrigger> PlayerTrigger::Create(std::shared_ptr<PlayerMoveController> moveController,
                                                     tools::Delegates::GetVector getPosition, float range,
                                                     float updateRate) {
    return std::shared_ptr<PlayerTrigger>(
        new PlayerTrigger(std::move(moveController), std::move(getPosition), range, updateRate));
}

// Keeps the range squared to match the squared distance in Poll: 3 is stored as 9.
PlayerTrigger::PlayerTrigger(std::shared_ptr<PlayerMoveController> moveController,
                             tools::Delegates::GetVector getPosition, float range, float updateRate)
    : _moveController(std::move(moveController)),
      _getPosition(std::move(getPosition)),
      _sqrRange(range * range),
      _updateRate(updateRate),
      _cancellationTokenSource(std::make_unique<engine::CancellationTokenSource>()) {}

void PlayerTrigger::Activate() {
    if (_isActive || !_cancellationTokenSource) return;
    _isActive = true;
    engine::Forget(Poll(_cancellationTokenSource->Token()));
}

void PlayerTrigger::Dispose() {
    if (!_cancellationTokenSource) return;
    _cancellationTokenSource->Cancel();
    _cancellationTokenSource->Dispose();
    _cancellationTokenSource.reset();
    EventPlayerEnter.Clear();
    EventPlayerExit.Clear();
}

engine::Task<> PlayerTrigger::Poll(engine::CancellationToken token) {
    // The coroutine owns a reference, so dropping the trigger does not stop it; the owner must
    // call Dispose.
    auto self = shared_from_this();
    while (true) {
        const bool isInside = engine::Vector3::SqrDistance(_getPosition(), _moveController->Position()) <= _sqrRange;
        if (isInside && !_isInRange) {
            // Set before the event, so a listener that asks IsInRange gets the new state.
            _isInRange = true;
            EventPlayerEnter.Invoke();
        } else if (!isInside && _isInRange) {
            _isInRange = false;
            EventPlayerExit.Invoke();
        }
        // A listener may have called Dispose just above, so the token is tested before another
        // wait begins.
        if (token.IsCancellationRequested()) co_return;
        co_await engine::Delay(_updateRate, token);
    }
}

}  // namespace zorez::player
