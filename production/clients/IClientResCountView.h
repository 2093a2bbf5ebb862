#pragma once
// A carried tray (a client's or a storage worker's): shelves and converters put
// items on it one by one, workers unload from it.
#include "engine/core/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace zorez::production {

class IClientResCountView {
public:
    virtual ~IClientResCountView() = default;

    virtual engine::Transform* Transform() const = 0;
    // The slot of an index, local to Transform; past the last slot, the last.
    virtual engine::Vector3 GetViewPosition(int index) const = 0;
    // World position of the last shown item, or of Transform when none is shown.
    virtual engine::Vector3 GetLastPosition() const = 0;
    virtual void Show(engine::GameObject* resourceTemplate) = 0;
    // Carrying pose on and the tray shown.
    virtual void OnGetOrder() = 0;
    virtual void Hide() = 0;
    virtual void HideLast() = 0;
    // The slot the next item goes to.
    virtual engine::Vector3 GetNextPosition() const = 0;
};

}  // namespace zorez::production
