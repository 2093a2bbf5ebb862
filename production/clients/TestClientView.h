#pragma once
// A client view without a scene object, for the tests: walking and turning
// finish at once, the mood and the tray are not shown.
#include "production/clients/IClientView.h"

namespace zorez::production {

class TestClientView : public IClientView {
public:
    TestClientView(engine::Vector3 position, engine::Vector3 direction)
        : _position(position), _direction(direction) {}

    engine::Vector3 Position() const override { return _position; }
    engine::Vector3 Direction() const override { return _direction; }
    void OnDeath(health::IDamageAble&) override {}
    IClientResCountView* ResCountView() const override { return nullptr; }
    engine::Transform* Transform() const override { return nullptr; }
    engine::HeadLook* HeadAim() const override { return nullptr; }
    void SetOrderIndex(int) override {}
    engine::Task<> GoToPoint(engine::Vector3 point, engine::CancellationToken) override {
        _position = point;
        return engine::Task<>::CompletedTask();
    }
    engine::Task<> RotateToPoint(engine::Vector3 point, float, engine::CancellationToken) override {
        const engine::Vector3 offset = point - _position;
        _direction = offset.Magnitude() <= 0.00001f ? engine::Vector3::Zero() : offset.Normalized();
        return engine::Task<>::CompletedTask();
    }
    void UpdateSadnesLevel(float) override {}
    engine::Task<> OnCanNotWaitMore(engine::CancellationToken) override { return engine::Task<>::CompletedTask(); }
    engine::Task<> OnTakeItem(engine::CancellationToken) override { return engine::Task<>::CompletedTask(); }
    void Disable() override {}

private:
    engine::Vector3 _position;
    engine::Vector3 _direction;
};

}  // namespace zorez::production
