#pragma once
// Reads and changes the saved progress flags while an island runs. It holds the
// save's own set, so every change is in the save at once; it neither saves nor
// marks the save dirty.
#include "core/saves/CheckSet.h"
#include "engine/core/Event.h"

namespace zorez::checks {

class ChecksService {
public:
    engine::Event<> EventChange;
    engine::Event<CheckId> EventAdded;
    engine::Event<CheckId> EventRemoved;

    // The set outlives the service.
    explicit ChecksService(saves::CheckSet& checks) : _checks(&checks) {}
    ChecksService(const ChecksService&) = delete;
    ChecksService& operator=(const ChecksService&) = delete;

    bool IsChecked(CheckId id) const { return _checks->Contains(id); }
    // A flag already set changes nothing and raises nothing.
    void SetCheck(CheckId id);
    // An absent flag changes nothing and raises nothing.
    void RemoveCheck(CheckId id);

private:
    saves::CheckSet* _checks;
};

}  // namespace zorez::checks
