/*
 * Turns met conditions into saved unlock flags. Construction builds a controller for each locked
 * feature and listens to it; its updates are passed on by id, and its done event leads to
 * OnFeatureDone, which saves, announces and removes it. Features whose conditions are already met
 * go through the same path during construction. The save is the single source for IsUnlocked,
 * while the controller list holds just what is still pending.
 */
#pragma once
// All features of one kind: a controller per feature whose saved flag is
// false, created in the editor data's order. A feature unlocks once, when its
// last condition is met: the flag is saved, EventUnlocked raised, and its
// conditions disposed. Only the island reset clears flags.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/saves/BoolCatalog.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "upgrades/features/FeatureController.h"

namespace zorez::features {

template <class T>
class FeatureUnlockService {
public:
    using StaticData = engine::OrderedMap<T, FeatureConditions>;

    engine::Event<T> EventUnlocked;
    // One condition of a pending feature was met.
    engine::Event<T> EventUpdated;

    // The save and the data outlive the service.
    FeatureUnlockService(saves::BoolCatalog<T>& save, const StaticData& staticData)
        : _save(&save), _staticData(&staticData) {
        Initialize();
    }
    FeatureUnlockService(const FeatureUnlockService&) = delete;
    FeatureUnlockService& operator=(const FeatureUnlockService&) = delete;

    bool IsUnlocked(T id) const { return _save->Get(id); }

    std::vector<std::string> GetConditionsDescriptions(T id) const {
        // An unlocked feature and an id without a controller both give an empty list. A pending
        // feature with two conditions, one of them met, gives one text.
        if (IsUnlocked(id)) return {};
        for (const Entry& entry : _unlockControllers)
            if (entry.controller->Id() == id) return entry.controller->GetPendingConditionsDescriptions();
        return {};
    }

    void Dispose() { ClearControllers(); }

private:
    // Keeps a controller together with the listener ids needed to detach from it; copies share the
    // same controller.
    struct Entry {
        std::shared_ptr<FeatureController<T>> controller;
        engine::ListenerId done = 0;
        engine::ListenerId update = 0;
    };

    void Initialize() {
        ClearControllers();
        for (const auto& [id, conditions] : *_staticData)
            if (!_save->Get(id)) AddController(id, conditions);
    }

    void AddController(T id, const FeatureConditions& conditions) {
        Entry entry{std::make_shared<FeatureController<T>>(id, conditions)};
        entry.done = entry.controller->EventDone.Add([this](FeatureController<T>& c) { OnFeatureDone(c); });
        entry.update = entry.controller->EventUpdate.Add([this](FeatureController<T>& c) { OnFeatureUpdate(c); });
        // Must come before the IsDone check, since OnFeatureDone ignores a controller that is not
        // in the list.
        _unlockControllers.push_back(entry);
        // Catches conditions met before the controller subscribed, and an empty array. During
        // construction nobody can be listening to EventUnlocked yet, so such an unlock shows only
        // in the save.
        if (entry.controller->IsDone()) OnFeatureDone(*entry.controller);
    }

    // For a feature with two conditions met one after the other, the first raises EventUpdated and
    // the second raises EventUpdated and then EventUnlocked.
    void OnFeatureUpdate(FeatureController<T>& controller) {
        if (EventUpdated.HasListeners()) EventUpdated.Invoke(controller.Id());
    }

    void OnFeatureDone(FeatureController<T>& controller) {
        auto found = std::find_if(_unlockControllers.begin(), _unlockControllers.end(),
                                  [&controller](const Entry& e) { return e.controller.get() == &controller; });
        if (found == _unlockControllers.end()) return;
        // The copy holds a reference, so the controller outlives its removal from the list.
        const Entry entry = *found;
        const T id = controller.Id();
        // Set before the event, so a listener that calls IsUnlocked already gets true.
        _save->Set(id, true);
        Unsubscribe(entry);
        if (EventUnlocked.HasListeners()) EventUnlocked.Invoke(id);
        // Searched again because a listener of EventUnlocked may have changed the list, for
        // example through Dispose, leaving the earlier iterator invalid.
        found = std::find_if(_unlockControllers.begin(), _unlockControllers.end(),
                             [&entry](const Entry& e) { return e.controller == entry.controller; });
        if (found != _unlockControllers.end()) _unlockControllers.erase(found);
        // Comes last because it clears the conditions' met flags; during EventUnlocked they can
        // still be read as met.
        entry.controller->Dispose();
    }

    static void Unsubscribe(const Entry& entry) {
        entry.controller->EventDone.Remove(entry.done);
        entry.controller->EventUpdate.Remove(entry.update);
    }

    void ClearControllers() {
        // The list is emptied before anything is disposed, so an OnFeatureDone call arriving
        // meanwhile finds no entry and returns.
        const std::vector<Entry> controllers = std::move(_unlockControllers);
        _unlockControllers.clear();
        for (const Entry& entry : controllers) {
            Unsubscribe(entry);
            entry.controller->Dispose();
        }
    }

    saves::BoolCatalog<T>* _save;
    const StaticData* _staticData;
    std::vector<Entry> _unlockControllers;
};

}  // namespace zorez::features
