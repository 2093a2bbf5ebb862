#pragma once
// A carried tray: storages and converters put items on it one by one and
// storage workers unload from it. Slot positions are local to Transform().
#include "engine/core/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace zorez::production {

class IClientResCountView {
public:
    virtual ~IClientResCountView() = default;

    virtual engine::Transform* Transform() const = 0;
    // The slot of the index; items past the last slot stand on the last one.
    virtual engine::Vector3 GetViewPosition(int index) const = 0;
    // World position of the last item shown, or of the tray when none is.
    virtual engine::Vector3 GetLastPosition() const = 0;
    // Adds one item made from the template.
    virtual void Show(engine::GameObject* resourceTemplate) = 0;
    // The carrying pose on and the tray shown.
    virtual void OnGetOrder() = 0;
    // Every item and the tray hidden.
    virtual void Hide() = 0;
    virtual void HideLast() = 0;
    // The slot the next item goes to.
    virtual engine::Vector3 GetNextPosition() const = 0;
};

}  // namespace zorez::production
