/*
 * Moves resources between the player's bag and one converter, driven by the events of two stop
 * zones. A stop in the IN zone hands over the input in a single call, while a stop in the OUT zone
 * starts a cancellable loop that takes products one by one. The zone flag outlasts that loop, so a
 * later conversion can start it again until the player moves.
 */
#include "production/converters/ConverterPlayerController.h"

#include <climits>

#include "core/resources/ResReceiver.h"
#include "engine/async/Awaiters.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace zorez::production {

std::shared_ptr<ConverterPlayerController> ConverterPlayerController::Create(
    IConverterView& view, std::shared_ptr<ConverterController> controller, const places::StopZoneFactory& zones,
    const resources::IResBag& playerBag) {
    std::shared_ptr<ConverterPlayerController> player(new ConverterPlayerController(std::move(controller), playerBag));
    // The listeners hold a plain pointer because a shared one would keep this object alive through
    // the zones and events it owns. Dispose must therefore remove them before the object goes.
    ConverterPlayerController* self = player.get();
    player->_inStopZone = zones(view.InStopZoneView(), true);
    player->_outStopZone = zones(view.OutStopZoneView(), true);
    player->_inStopped = player->_inStopZone->EventPlayerStopped().Add([self] { self->OnPlayerStoppedIn(); });
    player->_inMoved = player->_inStopZone->EventMove().Add([self] { self->OnPlayerMoved(); });
    player->_outStopped = player->_outStopZone->EventPlayerStopped().Add([self] { self->OnPlayerStoppedOut(); });
    player->_outMoved = player->_outStopZone->EventMove().Add([self] { self->OnPlayerMoved(); });
    player->_converted = player->_controller->EventConverted.Add([self](int count) { self->OnConverted(count); });
    return player;
}

ConverterPlayerController::ConverterPlayerController(std::shared_ptr<ConverterController> controller,
                                                     const resources::IResBag& playerBag)
    : _controller(std::move(controller)), _playerBag(&playerBag) {}

void ConverterPlayerController::OnPlayerStoppedIn() {
    _isPlayerInInStopZone = true;
    resources::ResReceiver& bag = _playerBag->PlayerBag();
    const resources::ResId in = _controller->InputResId();
    if (bag.IsEmpty(in)) return;
    // INT_MAX asks for the whole stock of this resource, and AddIn receives the amount the bag
    // really gave.
    const int taken = bag.Get(in, INT_MAX);
    engine::Ref<engine::Transform> bagTransform(_playerBag->Transform());
    // The flights ask for a start point over time. The last known position is kept so they still
    // have one if the bag's transform is destroyed meanwhile.
    engine::Vector3 last = bagTransform ? bagTransform->position() : engine::Vector3::Zero();
    _controller->AddIn(taken, [bagTransform, last]() mutable {
        if (engine::Transform* transform = bagTransform.get()) last = transform->position();
        return last;
    });
}

void ConverterPlayerController::OnPlayerStoppedOut() {
    _isPlayerInOutStopZone = true;
    // Ends an earlier loop first, so two loops do not take products at double pace after a
    // conversion restarts the taking.
    CancelTaking();
    _removeFromConverterTokenSource = std::make_unique<engine::CancellationTokenSource>();
    engine::Forget(RemoveFromConverter(_removeFromConverterTokenSource->Token()));
}

engine::Task<> ConverterPlayerController::RemoveFromConverter(engine::CancellationToken token) {
    auto self = shared_from_this();
    const resources::ResId out = _controller->OutputResId();
    resources::ResReceiver& bag = _playerBag->PlayerBag();
    // TryPut comes last because it changes the bag: it must run only with a product waiting, and
    // GetOutOne relies on that check.
    while (!token.IsCancellationRequested() && bag.SizeLeft() > 0 && _controller->OutCount() > 0 &&
           bag.TryPut(out, 1)) {
        _controller->GetOutOne(_playerBag->Transform());
        co_await engine::Delay(kTakeInterval, token);
    }
}

void ConverterPlayerController::OnPlayerMoved() {
    _isPlayerInInStopZone = false;
    _isPlayerInOutStopZone = false;
    CancelTaking();
}

void ConverterPlayerController::OnConverted(int) {
    // The loop ends when the converter runs empty, so a new product has to start it again for a
    // player still standing there.
    if (_isPlayerInOutStopZone) OnPlayerStoppedOut();
}

void ConverterPlayerController::CancelTaking() {
    if (!_removeFromConverterTokenSource) return;
    _removeFromConverterTokenSource->Cancel();
    _removeFromConverterTokenSource->Dispose();
    _removeFromConverterTokenSource.reset();
}

void ConverterPlayerController::Dispose() {
    if (_inStopZone) {
        _inStopZone->EventPlayerStopped().Remove(_inStopped);
        _inStopZone->EventMove().Remove(_inMoved);
    }
    if (_outStopZone) {
        _outStopZone->EventPlayerStopped().Remove(_outStopped);
        _outStopZone->EventMove().Remove(_outMoved);
    }
    // The converter is shared and may live on, so its event must not keep a listener pointing
    // here.
    _controller->EventConverted.Remove(_converted);
    CancelTaking();
    if (_outStopZone) _outStopZone->Dispose();
    if (_inStopZone) _inStopZone->Dispose();
}

}  // namespace zorez::production
