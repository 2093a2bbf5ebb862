#pragma once
// Drops pick-ups on the ground as pooled views and keeps the live ones, in
// creation order, until they are picked up or time out.
#include <memory>
#include <vector>

#include "core/resources/IPickUpView.h"
#include "core/resources/PickUpInstance.h"
#include "core/resources/PickUpsStaticData.h"
#include "engine/core/Vector3.h"

namespace zorez::resources {

class PickUpFactory {
public:
    // The data outlives the factory.
    explicit PickUpFactory(const PickUpsStaticData& staticData) : _staticData(&staticData) {}
    ~PickUpFactory() { Dispose(); }
    PickUpFactory(const PickUpFactory&) = delete;
    PickUpFactory& operator=(const PickUpFactory&) = delete;

    // A pooled copy of the id's view at the position; nothing when the pool gives none.
    void CreatePickUp(PickUpId id, engine::Vector3 position);
    // The same over a given view.
    void CreatePickUp(PickUpId id, engine::Vector3 position, std::shared_ptr<IPickUpView> view);

    // The live pick-ups within range (3D, range included), in creation order.
    std::vector<std::shared_ptr<PickUpInstance>> InRange(engine::Vector3 position, float range) const;
    // The nearest live pick-up, the earliest created on ties.
    bool TryGetFirstClosedPickUp(engine::Vector3 position, std::shared_ptr<PickUpInstance>& pickUp) const;
    bool TryGetResCountData(PickUpId id, ResCount& count) const { return _staticData->TryGetResCountData(id, count); }
    bool TryGetCurrencyData(PickUpId id, currencies::Price& price) const {
        return _staticData->TryGetCurrencyData(id, price);
    }
    const std::vector<std::shared_ptr<PickUpInstance>>& PickUps() const { return _pickUps; }

    // Forgets every live pick-up without timing it out; their views stay as they are.
    void Dispose();

private:
    void Remove(PickUpInstance& instance);
    void OnPickedUp(PickUpInstance& instance) { Remove(instance); }
    void OnTimedOut(PickUpInstance& instance) { Remove(instance); }

    const PickUpsStaticData* _staticData;
    std::vector<std::shared_ptr<PickUpInstance>> _pickUps;
};

}  // namespace zorez::resources
