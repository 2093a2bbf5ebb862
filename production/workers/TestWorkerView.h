#pragma once
// A worker view without a scene object: it is where it was sent at once.
// Nothing in the game makes one.
#include "production/workers/IWorkerView.h"

namespace zorez::production {

class TestWorkerView : public virtual IWorkerView {
public:
    engine::Vector3 Position() const override { return _position; }
    engine::Vector3 Direction() const override { return _direction; }
    engine::Task<> GoToPoint(engine::Vector3 point, engine::CancellationToken) override {
        _position = point;
        return engine::Task<>::CompletedTask();
    }
    void SetSpeed(float speed) override { _speed = speed; }
    void Move(engine::Vector3 direction) override;
    void SetPosition(engine::Vector3 position) override { _position = position; }
    void SetForward(engine::Vector3 direction) override { _direction = Normalized(direction); }
    engine::Transform* Transform() const override { return nullptr; }
    engine::NavMeshAgent* Agent() const override { return nullptr; }
    void OnDeath(health::IDamageAble&) override {}
    float Speed() const { return _speed; }

private:
    static engine::Vector3 Normalized(engine::Vector3 direction);

    engine::Vector3 _position;
    engine::Vector3 _direction;
    float _speed = 0.f;
};

}  // namespace zorez::production
