/*
 * Implements the client view on two stored vectors, so code that drives a client can run without a
 * scene. Moving and turning change those vectors within the call, and the turn is computed from
 * the position left by the last move. The remaining operations do nothing or return a finished
 * task.
 */
#pragma once
// A client view without a scene object: it is where it was sent at once and
// shows nothing. Nothing in the game makes one.
#include "production/clients/IClientView.h"

namespace zorez::production {

class TestClientView : public IClientView {
public:
    TestClientView() = default;
    TestClientView(engine::Vector3 position, engine::Vector3 direction) : _position(position), _direction(direction) {}

    engine::Vector3 Position() const override { return _position; }
    engine::Vector3 Direction() const override { return _direction; }
    // The count view, transform and head aim are null here, so code given this view must check
    // them before use.
    IClientResCountView* ResCountView() const override { return nullptr; }
    engine::Transform* Transform() const override { return nullptr; }
    engine::HeadLook* HeadAim() const override { return nullptr; }
    void SetOrderIndex(int) override {}
    engine::Task<> GoToPoint(engine::Vector3 point, engine::CancellationToken token) override;
    engine::Task<> RotateToPoint(engine::Vector3 point, float duration, engine::CancellationToken token) override;
    void UpdateSadnesLevel(float) override {}
    engine::Task<> OnCanNotWaitMore(engine::CancellationToken) override { return engine::Task<>::CompletedTask(); }
    engine::Task<> OnTakeItem(engine::CancellationToken) override { return engine::Task<>::CompletedTask(); }
    void Disable() override {}
    void OnDeath(health::IDamageAble&) override {}

private:
    engine::Vector3 _position;
    engine::Vector3 _direction;
};

}  // namespace zorez::production
