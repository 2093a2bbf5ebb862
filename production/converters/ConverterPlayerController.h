#pragma once
// The player at one converter: stopping in the IN zone empties the bag's input
// into the converter; stopping in the OUT zone takes one product every 0.1 s of
// game time while the bag has room, also each new product made while the
// player still stands there. The first joystick press ends the taking.
#include <memory>

#include "core/resources/IResBag.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "production/converters/ConverterController.h"
#include "production/converters/IConverterView.h"
#include "upgrades/places/IStopZone.h"

namespace zorez::production {

class ConverterPlayerController : public std::enable_shared_from_this<ConverterPlayerController> {
public:
    static constexpr float kTakeInterval = 0.1f;

    // The view and the bag outlive the controller.
    static std::shared_ptr<ConverterPlayerController> Create(IConverterView& view,
                                                             std::shared_ptr<ConverterController> controller,
                                                             const places::StopZoneFactory& zones,
                                                             const resources::IResBag& playerBag);
    ConverterPlayerController(const ConverterPlayerController&) = delete;
    ConverterPlayerController& operator=(const ConverterPlayerController&) = delete;

    void Dispose();

private:
    ConverterPlayerController(std::shared_ptr<ConverterController> controller, const resources::IResBag& playerBag);

    void OnPlayerStoppedIn();
    void OnPlayerStoppedOut();
    void OnPlayerMoved();
    void OnConverted(int count);
    void CancelTaking();
    engine::Task<> RemoveFromConverter(engine::CancellationToken token);

    std::shared_ptr<ConverterController> _controller;
    const resources::IResBag* _playerBag;
    std::unique_ptr<places::IStopZone> _inStopZone;
    std::unique_ptr<places::IStopZone> _outStopZone;
    bool _isPlayerInInStopZone = false;
    bool _isPlayerInOutStopZone = false;
    std::unique_ptr<engine::CancellationTokenSource> _removeFromConverterTokenSource;
    engine::ListenerId _inStopped = 0;
    engine::ListenerId _inMoved = 0;
    engine::ListenerId _outStopped = 0;
    engine::ListenerId _outMoved = 0;
    engine::ListenerId _converted = 0;
};

}  // namespace zorez::production
