/*
 * Moves by assignment: both calls finish before they return, so their tokens and the duration play
 * no part.
 */
#include "production/clients/TestClientView.h"

namespace zorez::production {

engine::Task<> TestClientView::GoToPoint(engine::Vector3 point, engine::CancellationToken) {
    _position = point;
    return engine::Task<>::CompletedTask();
}

engine::Task<> TestClientView::RotateToPoint(engine::Vector3 point, float, engine::CancellationToken) {
    const engine::Vector3 offset = point - _position;
    const float distance = offset.Magnitude();
    // A target at the current position has no direction and would divide by zero. An offset of (3,
    // 0, 4) gives (0.6, 0, 0.8).
    _direction = distance > 0.00001f ? offset / distance : engine::Vector3::Zero();
    return engine::Task<>::CompletedTask();
}

}  // namespace zorez::production
