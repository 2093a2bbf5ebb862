#pragma once
// The cash pile's scene side: the stack of money items, its amount label and
// the flights to and from it. Position is the collection point.
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Transform.h"
#include "framework/numbers/BigValue.h"
#include "hunt/units/IGetPosition.h"

namespace zorez::views::animations {
class AnimationsFactory;
}

namespace zorez::production {

class IMoneyStorageView : public virtual interfaces::IGetPosition {
public:
    // Prepares the stack and hides the label.
    virtual void Initialize(std::shared_ptr<views::animations::AnimationsFactory> animationsFactory) = 0;
    virtual void UpdateCount(const numbers::BigValue& amount) = 0;
    // One money item flies onto the stack; completes when it has landed.
    virtual engine::Task<> AddOne(engine::Vector3 from) = 0;
    // The whole stack flies to the transform; completes when all have landed.
    virtual engine::Task<> GivePlayer(engine::Transform* toTransform) = 0;
    virtual engine::Task<> GivePlayerDirectly(engine::Transform* toTransform, engine::Vector3 from) = 0;
    // Shows that many items in the stack.
    virtual void SetMoneyCount(int count) = 0;
    virtual engine::Vector3 PlayerTriggerPosition() const = 0;
    virtual float PlayerTriggerRadius() const = 0;
};

}  // namespace zorez::production
