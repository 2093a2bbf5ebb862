/*
 * Changes the set first and raises events afterwards, so a listener that calls IsChecked sees the
 * new state; the event carrying the id precedes EventChange.
 */
#include "upgrades/features/ChecksService.h"

namespace zorez::checks {

void ChecksService::SetCheck(CheckId id) {
    if (!_checks->Add(id)) return;
    if (EventAdded.HasListeners()) EventAdded.Invoke(id);
    if (EventChange.HasListeners()) EventChange.Invoke();
}

void ChecksService::RemoveCheck(CheckId id) {
    if (!_checks->Remove(id)) return;
    if (EventRemoved.HasListeners()) EventRemoved.Invoke(id);
    if (EventChange.HasListeners()) EventChange.Invoke();
}

}  // namespace zorez::checks
