#pragma once
// A client in the scene (the pooled template of every client): it walks on
// the navigation mesh, turns its head to its look target, shows its mood (a
// sadness level on both animation controllers, emoji bubbles, a slower walk
// once it leaves angry), blinks now and then, and owns its tray.
//
// Authored fields: "_transform" (the view's own when not set), "_agent",
// "_headAim", "_resCountView", "_animator", "_extraAnimator" (object paths),
// "_sadSpeedConst" (0.5 when not set).
#include "engine/animation/Animator.h"
#include "engine/animation/HeadLook.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "production/clients/ClientResCountView.h"
#include "production/clients/IClientView.h"

namespace zorez::views::clients {

class ClientView : public engine::ComponentOf<ClientView>, public production::IClientView {
public:
    static const int SadnesLevel;
    static const int RandomHash;
    static const int Sad;
    static const int Ears;
    static const int Blick;
    static constexpr float kSettleTime = 0.5f;
    static constexpr float kArriveTolerance = 0.1f;
    static constexpr float kNearTolerance = 0.8f;
    static constexpr float kHeldNearTime = 1.f;
    static constexpr float kEmojiHeight = 2.f;

    ClientView() = default;
    ClientView(const ClientView& other);

    engine::Vector3 Position() const override { return Transform()->position(); }
    engine::Vector3 Direction() const override { return Transform()->forward(); }
    engine::Transform* Transform() const override;
    production::IClientResCountView* ResCountView() const override { return _resCountView.get(); }
    engine::HeadLook* HeadAim() const override { return _headAim.get(); }
    engine::Animator* Animator() const { return _animator.get(); }
    engine::NavMeshAgent* Agent() const { return _agent.get(); }
    bool IsSad() const { return _isSad; }
    float SadLevel() const { return _sadLevel; }

    void SetParts(engine::NavMeshAgent* agent, ClientResCountView* resCountView) {
        _agent = agent;
        _resCountView = resCountView;
    }

    void SetOrderIndex(int index) override;
    engine::Task<> GoToPoint(engine::Vector3 point, engine::CancellationToken token) override;
    engine::Task<> RotateToPoint(engine::Vector3 point, float duration, engine::CancellationToken token) override;
    void UpdateSadnesLevel(float progress) override;
    engine::Task<> OnCanNotWaitMore(engine::CancellationToken token) override;
    engine::Task<> OnTakeItem(engine::CancellationToken token) override;
    void Disable() override;
    void OnDeath(health::IDamageAble& damageAble) override;

    void OnCloned(const engine::CloneMap& map) override;
    void Deserialize(engine::SceneReader& reader) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    bool IsAgentReady() const;
    engine::Task<> Blink(engine::CancellationToken token);

    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Ref<engine::HeadLook> _headAim;
    engine::Ref<ClientResCountView> _resCountView;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Animator> _extraAnimator;
    float _sadSpeedConst = 0.5f;
    float _sadLevel = 0.5f;
    bool _isSad = false;
    int _avoidancePriority = 50;
    float _speed = 3.5f;
};

}  // namespace zorez::views::clients
