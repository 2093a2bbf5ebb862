#pragma once
// The collector: every pass takes each pick-up within the player's range whose
// whole amount fits into the bag, then waits the update time of game time. The
// first pass runs at once.
#include <memory>

#include "core/currencies/CurrencyService.h"
#include "core/resources/PickUpFactory.h"
#include "core/resources/IResBag.h"
#include "core/resources/PickUpInstance.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "framework/async/Delegates.h"

namespace zorez::resources {

class TakePickUpController : public std::enable_shared_from_this<TakePickUpController> {
public:
    engine::Event<PickUpInstance&> EventTakePickUp;

    // The bag and the factory outlive the controller's Dispose. Only resource
    // pick-ups reach the ground, so the currency service is not consulted.
    static std::shared_ptr<TakePickUpController> Create(IResBag& bag,
                                                        currencies::CurrencyService& currencyService,
                                                        PickUpFactory& pickUpFactory,
                                                        tools::Delegates::GetVector getPosition, float updateTime);
    TakePickUpController(const TakePickUpController&) = delete;
    TakePickUpController& operator=(const TakePickUpController&) = delete;

    void SetRange(float range) { _range = range; }
    float Range() const { return _range; }
    // Stops the loop; it ends at its next wait.
    void Dispose();

private:
    TakePickUpController(IResBag& bag, PickUpFactory& pickUpFactory,
                         tools::Delegates::GetVector getPosition, float updateTime);

    engine::Task<> Loop(engine::CancellationToken token);
    void TryTake(PickUpInstance& pickUp);

    IResBag* _bag;
    float _updateTime;
    PickUpFactory* _pickUpFactory;
    tools::Delegates::GetVector _getPosition;
    float _range = 0.f;
    engine::CancellationTokenSource _cts;
    bool _disposed = false;
};

}  // namespace zorez::resources
