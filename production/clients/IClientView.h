#pragma once
// What the client model asks of a client's scene view: walking, turning, its
// mood and its tray.
#include "engine/animation/HeadLook.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Transform.h"
#include "hunt/units/IUnitView.h"
#include "production/clients/IClientResCountView.h"

namespace zorez::production {

class IClientView : public virtual interfaces::IUnitView {
public:
    virtual IClientResCountView* ResCountView() const = 0;
    virtual engine::Transform* Transform() const = 0;
    virtual engine::HeadLook* HeadAim() const = 0;
    // The client's place in a desk's line.
    virtual void SetOrderIndex(int index) = 0;
    // Ends on arrival.
    virtual engine::Task<> GoToPoint(engine::Vector3 point, engine::CancellationToken token) = 0;
    virtual engine::Task<> RotateToPoint(engine::Vector3 point, float duration, engine::CancellationToken token) = 0;
    // Patience used up, 0 to 1.
    virtual void UpdateSadnesLevel(float progress) = 0;
    virtual engine::Task<> OnCanNotWaitMore(engine::CancellationToken token) = 0;
    // Shows that an order line has been received.
    virtual engine::Task<> OnTakeItem(engine::CancellationToken token) = 0;
    virtual void Disable() = 0;
};

}  // namespace zorez::production
