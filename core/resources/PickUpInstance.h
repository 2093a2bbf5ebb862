#pragma once
// One pick-up lying on the ground: it waits 30 s of game time to be picked up,
// then times out. Owned by the factory; the view belongs to its pool.
#include <memory>

#include "core/resources/IPickUpView.h"
#include "core/resources/PickUpId.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"

namespace zorez::resources {

class PickUpInstance : public std::enable_shared_from_this<PickUpInstance> {
public:
    static constexpr float kTimeOut = 30.f;

    engine::Event<PickUpInstance&> EventPickUp;
    engine::Event<PickUpInstance&> EventTimeOut;

    // Places the view and starts the time-out.
    static std::shared_ptr<PickUpInstance> Create(PickUpId id, engine::Vector3 position,
                                                  std::shared_ptr<IPickUpView> view);
    PickUpInstance(const PickUpInstance&) = delete;
    PickUpInstance& operator=(const PickUpInstance&) = delete;

    PickUpId ID() const { return _id; }
    engine::Vector3 Position() const { return _position; }
    IPickUpView* View() const { return _pickUpView.get(); }

    // Starts the view's jump into the bag, stops the time-out and says so.
    void PickUp(IResBag& bag);
    // Stops the time-out and lets go of the view, without touching it.
    void Dispose();

private:
    PickUpInstance(PickUpId id, engine::Vector3 position, std::shared_ptr<IPickUpView> view);
    void StartTimeOut();
    engine::Task<> TimeOut(engine::CancellationToken token);

    PickUpId _id;
    engine::Vector3 _position;
    std::shared_ptr<IPickUpView> _pickUpView;
    std::unique_ptr<engine::CancellationTokenSource> _timeOutCts;
};

}  // namespace zorez::resources
