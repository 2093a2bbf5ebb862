#pragma once
// The player's character view: movement, the saw's feedback, the bag model,
// the health bar, the head look and the animation controller.
#include <memory>

#include "hunt/units/IMovedUnitView.h"

namespace engine {
class Animator;
class HeadLook;
}  // namespace engine

namespace zorez::health {
class IHealthView;
}
namespace zorez::givers {
class IGiverView;
}
namespace zorez::views::trees {
class TreesView;
}
namespace zorez::views::player {
class IBagView;
}

namespace zorez::player {

class IPlayerUnitView : public virtual interfaces::IMovedUnitView {
public:
    virtual std::shared_ptr<health::IHealthView> HealthView() const = 0;
    // A saw hit on a giver; isLastHit when it killed it.
    virtual void OnHit(givers::IGiverView& giverView, bool isLastHit) = 0;
    // Whether the last attack tick hit anything.
    virtual void SetDamageState(bool isActive) = 0;
    virtual void OnHit(views::trees::TreesView& treeView, bool isLastHit) = 0;
    virtual void SetAttack(bool isActive) = 0;
    // The saw model out (near a saw point) or in.
    virtual void SetSawState(bool isActive) = 0;
    virtual engine::HeadLook* HeadLook() const = 0;
    virtual views::player::IBagView& BagView() const = 0;
    virtual engine::Animator* Animator() const = 0;
};

}  // namespace zorez::player
