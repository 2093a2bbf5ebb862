#pragma once
// What a sale storage's model asks of its shelf: counts and flying items in
// and out. Clients line up along Direction() in front of Position().
#include "engine/async/Task.h"
#include "engine/core/Vector3.h"
#include "framework/async/Delegates.h"
#include "hunt/units/IGetDirection.h"
#include "hunt/units/IGetStopZone.h"
#include "production/clients/IClientResCountView.h"

namespace zorez::production {

class IStorageView : public virtual interfaces::IGetDirection, public virtual interfaces::IGetStopZone {
public:
    // Where a storage worker stands to unload.
    virtual engine::Vector3 ServerPoint() const = 0;
    // Shows a count at once.
    virtual void SetCount(int count) = 0;
    // The items fly from a carrier's tray onto the shelf; ends when all have landed.
    virtual engine::Task<> AddCount(int count, IClientResCountView* clientResCountView) = 0;
    // The items fly from the shelf onto a client's tray.
    virtual engine::Task<> RemoveCount(int count, IClientResCountView* clientResCountView) = 0;
    // One item flies from a (moving) position onto the shelf; ends when it has landed.
    virtual engine::Task<> AddOne(tools::Delegates::GetVector getPosition) = 0;
};

}  // namespace zorez::production
