#pragma once
// A grid of stacked item copies that shows the first n of them, as the
// converter's product stack uses it.
#include "engine/core/Vector3.h"
#include "engine/scene/GameObject.h"

namespace zorez::production {

class IStackLayoutView {
public:
    virtual ~IStackLayoutView() = default;

    virtual int VisibleCount() const = 0;
    // The world position of the grid's place of the index.
    virtual engine::Vector3 GetPosition(int index) const = 0;
    // Shows the first amount copies, clamped to the grid.
    virtual void SetAmount(int amount) = 0;
    // Rebuilds the copies from the template (the current one when none is given).
    virtual void Initialize(engine::GameObject* itemTemplate) = 0;
};

}  // namespace zorez::production
