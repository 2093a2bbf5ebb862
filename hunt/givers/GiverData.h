#pragma once
// The authored data of one giver kind.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/resources/PickUpId.h"
#include "engine/scene/GameObject.h"
#include "hunt/givers/AttackData.h"
#include "hunt/givers/BaseStateMachineProvider.h"

namespace zorez::givers {

class GiverData {
public:
    // The pay-out on death: one entry per pick-up, in order; ids may repeat.
    const std::vector<resources::PickUpId>& PickUpId() const { return _pickUpId; }
    // Most givers of the kind the generation keeps alive; also the pool's pre-filled copies.
    std::int32_t MaxCount() const { return _maxCount; }
    float Speed() const { return _speed; }
    float RunSpeed() const { return _runSpeed; }
    const givers::AttackData& AttackData() const { return _attackData; }
    std::int32_t Health() const { return _health; }
    // The template object of the kind's pooled view (it carries a UnitGiverView).
    const std::shared_ptr<engine::GameObject>& View() const { return _view; }
    // None leaves the giver's machine without states.
    const std::shared_ptr<const BaseStateMachineProvider>& StateMachineProvider() const {
        return _stateMachineProvider;
    }

    std::vector<resources::PickUpId> _pickUpId;
    std::int32_t _maxCount = 0;
    float _speed = 0.f;
    float _runSpeed = 0.f;
    givers::AttackData _attackData;
    std::int32_t _health = 0;
    std::shared_ptr<engine::GameObject> _view;
    std::shared_ptr<const BaseStateMachineProvider> _stateMachineProvider;
};

}  // namespace zorez::givers
