/*
 * Gathers the done events of a feature's conditions into two events of its own. The constructor
 * subscribes to the conditions in array order; a condition that reports done leads to EventUpdate
 * and, if none is left unmet, to EventDone. Conditions already met at construction raise nothing
 * here, so the owner has to ask IsDone itself.
 */
#pragma once
// One pending feature with its conditions: EventUpdate on each condition met,
// then EventDone when all are.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "upgrades/features/FeatureConditions.h"

namespace zorez::features {

template <class T>
class FeatureController : public std::enable_shared_from_this<FeatureController<T>> {
public:
    engine::Event<FeatureController&> EventDone;
    engine::Event<FeatureController&> EventUpdate;

    // The conditions outlive the controller.
    FeatureController(T id, const FeatureConditions& conditions) : _id(id), _data(&conditions) {
        // Ids are stored in array order, so index i in Dispose names the same condition; the array
        // must not be reordered or resized meanwhile.
        for (const auto& condition : *_data)
            _subscriptions.push_back(
                condition->EventDone.Add([this](FeatureCondition& done) { OnConditionDone(done); }));
    }
    FeatureController(const FeatureController&) = delete;
    FeatureController& operator=(const FeatureController&) = delete;

    T Id() const { return _id; }

    // Every condition met; an empty array is.
    bool IsDone() const {
        for (const auto& condition : *_data)
            if (!condition->IsDone()) return false;
        return true;
    }

    std::vector<std::string> GetPendingConditionsDescriptions() const {
        std::vector<std::string> descriptions;
        for (const auto& condition : *_data)
            if (!condition->IsDone()) descriptions.push_back(condition->GetDescription());
        return descriptions;
    }

    // Unsubscribes from each condition, then disposes it.
    void Dispose() {
        for (std::size_t i = 0; i < _data->size(); ++i) {
            // The ids are gone after a first Dispose, so a second one skips the removal and just
            // disposes the conditions again.
            if (i < _subscriptions.size()) (*_data)[i]->EventDone.Remove(_subscriptions[i]);
            (*_data)[i]->Dispose();
        }
        _subscriptions.clear();
    }

private:
    void OnConditionDone(FeatureCondition&) {
        // A listener may drop the owner's last reference during the events below; this copy keeps
        // the controller alive until the end. It requires the controller to be owned by a
        // shared_ptr.
        auto self = this->shared_from_this();
        if (EventUpdate.HasListeners()) EventUpdate.Invoke(*this);
        // Asked after EventUpdate, because a listener may have disposed the conditions and so
        // cleared their met flags.
        if (IsDone() && EventDone.HasListeners()) EventDone.Invoke(*this);
    }

    T _id;
    const FeatureConditions* _data;
    std::vector<engine::ListenerId> _subscriptions;
};

}  // namespace zorez::features
