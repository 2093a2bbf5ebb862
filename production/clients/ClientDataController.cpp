#include "production/clients/ClientDataController.h"

#include <algorithm>

namespace zorez::production {

bool ClientDataController::IsFinished(resources::ResId resId, resources::ResCount** line) const {
    resources::ResCount* found = nullptr;
    for (resources::ResCount& entry : _clientData->State())
        if (entry.Id() == resId) {
            found = &entry;
            break;
        }
    if (line != nullptr) *line = found;
    return found == nullptr || found->Count() == 0;
}

int ClientDataController::RemoveFromOrder(int count, resources::ResId resId) {
    resources::ResCount* line = nullptr;
    if (IsFinished(resId, &line)) return 0;
    const int taken = std::min(line->Count(), count);
    line->Remove(taken);
    if (EventOrderChanged.HasListeners()) EventOrderChanged.Invoke(*this);
    if (line->Count() == 0 && EventOrderFinished.HasListeners()) EventOrderFinished.Invoke(*this);
    return taken;
}

}  // namespace zorez::production
