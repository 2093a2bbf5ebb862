#pragma once
// A flying item (a coin, a resource, a product): it jumps along one of four
// trajectories and lands by deactivating itself, which returns it to its
// pool. Each trajectory gives a task that ends when the item has landed.
//
// Every tween of the item carries its transform as id. A new trajectory, or
// the item being disabled (a capped pool taking it back for another flight),
// kills the running ones without landing: the earlier task ends and the new
// flight starts from where the item is. Destroying the item mid-flight ends
// its task normally too.
//
// Authored field: "trail" (object path of its trail; its own trail when not set).
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Vector3.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenHandle.h"

namespace zorez::views::animations {

class CurrencyAnimation : public engine::ComponentOf<CurrencyAnimation> {
public:
    engine::Task<> JumpTo(engine::Vector3 position, float duration, bool isScale, bool isRotate);
    // An arc through a random peak a fifth of the way, 2 units higher.
    engine::Task<> JumpFlyTo(engine::Vector3 position, float duration, bool isScale, bool isRotate);
    // To a point in the parent's space, so the item follows a moving parent.
    engine::Task<> LocalJumpTo(engine::Vector3 offset, float duration, bool isScale, bool isRotate);
    // The spawn hop; the empty token stands for the item's lifetime.
    engine::Task<> DoSpawnJump(engine::Vector3 point, float duration, engine::CancellationToken token);
    void SetTrailActive(bool isActive);

    void OnCloned(const engine::CloneMap& map) override;
    void Deserialize(engine::SceneReader& reader) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Transform* Item();
    void KillTweens();
    void ClearTrail();
    // Turns by 0 or ±360° per axis over the duration.
    // A one-jump flight to end (world or local), scaling from one size to another.
    engine::Task<> Jump(bool local, engine::Vector3 end, float duration, float scaleFrom, float scaleTo,
                        bool isRotate);
    void Spin(float duration, engine::Ease ease);
    engine::TweenHandle FollowTrail(engine::TweenHandle scale);
    engine::TweenHandle WithLanding(engine::TweenHandle flight);
    engine::Task<> AwaitFlight(engine::TweenHandle flight, engine::CancellationToken token);

    engine::Ref<engine::TrailRenderer> _trail;
    engine::Ref<engine::Transform> _transform;
};

}  // namespace zorez::views::animations
