#pragma once
// A miner view without a scene, for running miners in tests: it arrives and
// turns at once, shows nothing, and its bag lands items where it stands.
#include "production/miners/IMinerView.h"
#include "production/workers/TestWorkerView.h"

namespace zorez::production {

class TestMinerView : public TestWorkerView, public IMinerView {
public:
    void SetSad(bool) override {}
    void Initialize() override {}
    views::player::IBagView* BagView() const override { return &_bagView; }
    void OnHit(givers::IGiverView&) override {}
    engine::Task<> RotateToPoint(engine::Vector3, float, engine::CancellationToken) override { co_return; }
    engine::Vector3 BagPosition() const { return engine::Vector3::Zero(); }
    bool IsVisible() const { return false; }

private:
    class NoBagView final : public views::player::IBagView {
    public:
        engine::Transform* Transform() const override { return nullptr; }
        void SetSize(std::int32_t, std::int32_t) override {}
    };
    mutable NoBagView _bagView;
};

}  // namespace zorez::production
