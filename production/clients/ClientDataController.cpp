/*
 * Takes items off what remains of an order and tells listeners, leaving the order as spawned
 * unchanged.
 */
#include "production/clients/ClientDataController.h"

#include <algorithm>

namespace zorez::production {

bool ClientDataController::IsFinished(resources::ResId resId, resources::ResCount*& line) const {
    line = nullptr;
    for (auto& entry : _clientData->State())
        if (entry.Id() == resId) {
            line = &entry;
            break;
        }
    return line == nullptr || line->Count() == 0;
}

bool ClientDataController::IsFinished(resources::ResId resId) const {
    resources::ResCount* line = nullptr;
    return IsFinished(resId, line);
}

int ClientDataController::RemoveFromOrder(int count, resources::ResId resId) {
    resources::ResCount* line = nullptr;
    if (IsFinished(resId, line)) return 0;
    // With 2 items left and a count of 5, 2 are taken.
    const int taken = std::min(line->Count(), count);
    line->Remove(taken);
    if (EventOrderChanged.HasListeners()) EventOrderChanged.Invoke(*this);
    // Raised when this line runs out, even if other lines still want items; EventOrderChanged
    // always comes first.
    if (line->Count() == 0 && EventOrderFinished.HasListeners()) EventOrderFinished.Invoke(*this);
    return taken;
}

}  // namespace zorez::production
