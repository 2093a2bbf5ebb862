/*
 * Creates pick-ups over views and tracks the live ones in _pickUps. Each instance reports back
 * through its pick-up and time-out events, and both handlers lead to Remove, which unsubscribes
 * and drops it from the list.
 */
#include "core/resources/PickUpFactory.h"

#include <algorithm>

#include "core/resources/PickUpView.h"
#include "framework/pool/PoolManager.h"

namespace zorez::resources {
namespace {

// Squared to save the square root; callers compare it with another squared value, so the order
// stays the same.
float SquaredDistance(engine::Vector3 a, engine::Vector3 b) {
    const float x = a.x - b.x;
    const float y = a.y - b.y;
    const float z = a.z - b.z;
    return x * x + y * y + z * z;
}

}  // namespace

void PickUpFactory::CreatePickUp(PickUpId id, engine::Vector3 position) {
    views::resources::PickUpView* pickUpTemplate = _staticData->GetPickUpView(id);
    views::resources::PickUpView* view = nullptr;
    if (!pool::PoolManager::TryGetInstance(view, pickUpTemplate, position) || view == nullptr) return;
    CreatePickUp(id, position, engine::SharedFrom(view));
}

void PickUpFactory::CreatePickUp(PickUpId id, engine::Vector3 position, std::shared_ptr<IPickUpView> view) {
    std::shared_ptr<PickUpInstance> instance = PickUpInstance::Create(id, position, std::move(view));
    // Both listeners are set before the instance joins the list, and Remove and Dispose have to
    // detach the same pair.
    instance->EventPickUp.Add(this, &PickUpFactory::OnPickedUp);
    instance->EventTimeOut.Add(this, &PickUpFactory::OnTimedOut);
    _pickUps.push_back(std::move(instance));
}

// Returns shared copies, so a caller can pick up items while walking the result, even though that
// shrinks _pickUps.
std::vector<std::shared_ptr<PickUpInstance>> PickUpFactory::InRange(engine::Vector3 position, float range) const {
    std::vector<std::shared_ptr<PickUpInstance>> inRange;
    const float squaredRange = range * range;
    for (const auto& pickUp : _pickUps)
        if (SquaredDistance(pickUp->Position(), position) <= squaredRange) inRange.push_back(pickUp);
    return inRange;
}

bool PickUpFactory::TryGetFirstClosedPickUp(engine::Vector3 position, std::shared_ptr<PickUpInstance>& pickUp) const {
    pickUp.reset();
    float best = 0.f;
    for (const auto& candidate : _pickUps) {
        const float distance = SquaredDistance(candidate->Position(), position);
        // The first candidate is taken whatever its distance, and the strict comparison keeps the
        // earlier one on ties: squared distances 9, 4, 4 give the second.
        if (!pickUp || distance < best) {
            pickUp = candidate;
            best = distance;
        }
    }
    return pickUp != nullptr;
}

void PickUpFactory::Remove(PickUpInstance& instance) {
    instance.EventPickUp.Remove(this, &PickUpFactory::OnPickedUp);
    instance.EventTimeOut.Remove(this, &PickUpFactory::OnTimedOut);
    // May release the last reference to the instance, so it comes last and nothing uses the
    // instance afterwards.
    std::erase_if(_pickUps, [&instance](const auto& pickUp) { return pickUp.get() == &instance; });
}

void PickUpFactory::Dispose() {
    std::vector<std::shared_ptr<PickUpInstance>> pickUps;
    // Emptying the member first keeps the loop on a list that no callback can change, and a second
    // call finds nothing to do. Listeners go before each Dispose so that it cannot lead back into
    // Remove.
    pickUps.swap(_pickUps);
    for (const auto& pickUp : pickUps) {
        pickUp->EventPickUp.Remove(this, &PickUpFactory::OnPickedUp);
        pickUp->EventTimeOut.Remove(this, &PickUpFactory::OnTimedOut);
        pickUp->Dispose();
    }
}

}  // namespace zorez::resources
