#pragma once
// A carried tray that items are put on one by one (clients and storage workers).
#include "engine/core/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace zorez::production {

class IClientResCountView {
public:
    virtual ~IClientResCountView() = default;

    virtual engine::Transform* Transform() const = 0;
    // The slot of the index, local to Transform(); the last slot past the end.
    virtual engine::Vector3 GetViewPosition(int index) const = 0;
    // The world position of the last item shown, or of Transform() when none is.
    virtual engine::Vector3 GetLastPosition() const = 0;
    // Shows one more item, a copy of the template.
    virtual void Show(engine::GameObject* itemTemplate) = 0;
    // The carrying pose on and the tray shown.
    virtual void OnGetOrder() = 0;
    virtual void Hide() = 0;
    virtual void HideLast() = 0;
    // The slot the next item goes to, local to Transform().
    virtual engine::Vector3 GetNextPosition() const = 0;
};

}  // namespace zorez::production
