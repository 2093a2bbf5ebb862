#pragma once
// The player's character in the scene: it walks on the navigation mesh and
// turns the saw's work into animation ("Saw", "Attack"), the saw model, hit
// effects, sounds and haptics.
//
// Authored fields, besides the moved unit's: "_animator", "_sawPlaceView",
// "_bagView" (an object with a bag view), "_healthView", "_headLook" (object paths).
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/HeadLook.h"
#include "engine/scene/Ref.h"
#include "hunt/player/IBagView.h"
#include "hunt/player/IPlayerUnitView.h"
#include "hunt/views/health/HealthView.h"
#include "hunt/views/units/MovedUnitView.h"
#include "hunt/views/units/SawPlaceView.h"

namespace zorez::views::units {

class PlayerUnitView : public engine::ComponentOf<PlayerUnitView, MovedUnitView>, public zorez::player::IPlayerUnitView {
public:
    static constexpr float kSawStartVolume = 0.3f;
    static constexpr float kLoopVolume = 0.1f;
    static constexpr float kLoopPitchStep = 0.05f;
    static constexpr float kMaxLoopPitch = 1.4f;

    PlayerUnitView() = default;
    PlayerUnitView(const PlayerUnitView& other);

    std::shared_ptr<zorez::health::IHealthView> HealthView() const override;
    void OnHit(givers::IGiverView& giverView, bool isLastHit) override;
    void SetDamageState(bool isActive) override;
    void OnHit(views::trees::TreesView& treeView, bool isLastHit) override;
    void SetAttack(bool isActive) override;
    void SetSawState(bool isActive) override;
    engine::HeadLook* HeadLook() const override { return _headLook.get(); }
    views::player::IBagView& BagView() const override;
    engine::Animator* Animator() const override { return _animator.get(); }
    bool SawState() const { return _sawState; }

    void OnCloned(const engine::CloneMap& map) override;
    void Deserialize(engine::SceneReader& reader) override;

private:
    // The bag model's view, or the player itself when the scene gives none.
    class OwnBagView final : public views::player::IBagView {
    public:
        explicit OwnBagView(const PlayerUnitView& owner) : _owner(&owner) {}
        engine::Transform* Transform() const override { return _owner->transform(); }
        void SetSize(std::int32_t, std::int32_t) override {}

    private:
        const PlayerUnitView* _owner;
    };

    engine::Ref<engine::Animator> _animator;
    engine::Ref<SawPlaceView> _sawPlaceView;
    engine::Ref<engine::Component> _bagView;
    engine::Ref<views::health::HealthView> _healthView;
    engine::Ref<engine::HeadLook> _headLook;
    bool _sawState = false;
    mutable OwnBagView _ownBagView{*this};
};

}  // namespace zorez::views::units
