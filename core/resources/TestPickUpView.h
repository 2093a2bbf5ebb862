#pragma once
// A pick-up view that only keeps its position.
#include "core/resources/IPickUpView.h"

namespace zorez::resources {

class TestPickUpView final : public IPickUpView {
public:
    void SetPosition(engine::Vector3 position) override { _position = position; }
    engine::Vector3 GetPosition() const override { return _position; }
    void OnTimeOut() override {}
    void OnPickUp(IResBag&) override {}

private:
    engine::Vector3 _position;
};

}  // namespace zorez::resources
