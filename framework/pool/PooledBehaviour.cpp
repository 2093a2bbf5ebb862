/*
 * Passes a disable on to listeners until OnDestroy has marked the component.
 */
#include "framework/pool/PooledBehaviour.h"

namespace zorez::pool {

void PooledBehaviour::OnDisable() {
    if (_isDestroyed || !EventDisabled.HasListeners()) return;
    EventDisabled(this);
}

void PooledBehaviour::OnDestroy() { _isDestroyed = true; }

}  // namespace zorez::pool
