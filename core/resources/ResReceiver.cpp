/*
 * Moves counts in and out of the container by turning each request into a signed amount for
 * AddStep.
 */
#include "core/resources/ResReceiver.h"

#include <algorithm>

namespace zorez::resources {

std::int32_t ResReceiver::Put(ResId id, std::int32_t maxAmount) {
    // SizeLeft is negative once the size drops below the total: size 5 with 8 held gives -3, and
    // the floor of 0 keeps Put from removing items.
    const std::int32_t amount = std::max(0, std::min(maxAmount, SizeLeft()));
    AddStep(id, amount);
    return amount;
}

bool ResReceiver::TryPut(ResId id, std::int32_t count) {
    if (SizeLeft() < count) return false;
    Put(id, count);
    return true;
}

std::int32_t ResReceiver::Get(ResId id, std::int32_t maxAmount) {
    const std::int32_t amount = std::min(Count(id), maxAmount);
    AddStep(id, -amount);
    return amount;
}

void ResReceiver::Clear() {
    for (ResId id : GetIds()) AddStep(id, -Count(id));
}

void ResReceiver::AddStep(ResId id, std::int32_t amount) {
    // Read before the add, as the event carries the old count.
    const std::int32_t previous = Count(id);
    _currencySaveData->Add(id, amount);
    if (Changed.HasListeners()) Changed.Invoke(ResChangeEvent(id, Count(id), previous));
    if (IsFull() && EventFull.HasListeners()) EventFull.Invoke();
}

}  // namespace zorez::resources
