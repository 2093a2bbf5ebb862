/*
 * Tests one flag at the hand-over and again on flag changes, whichever flag changed.
 */
#include "upgrades/features/CheckCondition.h"

#include "upgrades/features/ChecksService.h"

namespace zorez::conditions {

void CheckCondition::SetService(checks::ChecksService& service) {
    _service = &service;
    _changed = service.EventChange.Add([this] { Test(); });
    Test();
}

void CheckCondition::Test() {
    if (!_service->IsChecked(_id)) return;
    // Clears _service, so it must follow the IsChecked call; EventDone listeners then run with the
    // subscription gone.
    OnDispose();
    OnDone();
}

void CheckCondition::OnDispose() {
    if (_service != nullptr) _service->EventChange.Remove(_changed);
    _changed = 0;
    _service = nullptr;
}

}  // namespace zorez::conditions
