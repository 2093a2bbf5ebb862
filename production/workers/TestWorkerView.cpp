/*
 * Moves a sceneless worker by plain arithmetic: direction made unit length, times speed and frame
 * time.
 */
#include "production/workers/TestWorkerView.h"

#include "engine/runtime/Time.h"

namespace zorez::production {

engine::Vector3 TestWorkerView::Normalized(engine::Vector3 direction) {
    const float length = direction.Magnitude();
    // Near-zero directions give zero instead of a division by almost nothing.
    return length <= 1e-5f ? engine::Vector3::Zero() : direction / length;
}

void TestWorkerView::Move(engine::Vector3 direction) {
    _position += Normalized(direction) * _speed * engine::Time::deltaTime();
}

}  // namespace zorez::production
