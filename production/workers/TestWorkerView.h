#pragma once
// A worker view without a scene, for running worker controllers in tests: it
// arrives at once where it is sent and moves by its speed.
#include "engine/runtime/Time.h"
#include "production/workers/IWorkerView.h"

namespace zorez::production {

class TestWorkerView : public virtual IWorkerView {
public:
    engine::Vector3 Position() const override { return _position; }
    engine::Vector3 Direction() const override { return _direction; }
    engine::Transform* Transform() const override { return nullptr; }
    engine::NavMeshAgent* Agent() const override { return nullptr; }
    float Speed() const { return _speed; }

    engine::Task<> GoToPoint(engine::Vector3 point, engine::CancellationToken) override {
        _position = point;
        co_return;
    }
    void SetSpeed(float speed) override { _speed = speed; }
    void Move(engine::Vector3 direction) override {
        _position += direction.Normalized() * _speed * engine::Time::deltaTime();
    }
    void SetPosition(engine::Vector3 position) override { _position = position; }
    void SetForward(engine::Vector3 direction) override { _direction = direction.Normalized(); }
    void OnDeath(health::IDamageAble&) override {}

private:
    engine::Vector3 _position;
    engine::Vector3 _direction;
    float _speed = 0.f;
};

}  // namespace zorez::production
