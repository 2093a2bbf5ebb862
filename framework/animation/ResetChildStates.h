#pragma once
// Records the layout of its direct children when it wakes (active flag, local
// position, world forward, local scale) and puts it back on every enable, so
// a pooled object starts every use as it first was. Children added after the
// wake are left alone.
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace zorez::animation {

class ResetChildStates : public engine::ComponentOf<ResetChildStates> {
public:
    struct ChildState {
        bool State = true;
        engine::Vector3 Position;
        engine::Vector3 Forward;
        engine::Vector3 Scale;
    };

    ResetChildStates() = default;
    // A copy records its own children when it wakes.
    ResetChildStates(const ResetChildStates& other) : ComponentOf(other) {}

protected:
    void Awake() override;
    void OnEnable() override;

private:
    std::vector<std::pair<engine::Ref<engine::Transform>, ChildState>> _childStates;
};

}  // namespace zorez::animation
