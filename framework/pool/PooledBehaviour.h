#pragma once
// Carried by every pooled copy: tells its pool when the copy is disabled for
// any reason (deactivated, an ancestor deactivated, the component disabled,
// or the disable that precedes destruction).
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace zorez::pool {

class PooledBehaviour : public engine::ComponentOf<PooledBehaviour> {
public:
    engine::Event<PooledBehaviour*> EventDisabled;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool _isDestroyed = false;
};

}  // namespace zorez::pool
