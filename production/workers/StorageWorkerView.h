#pragma once
// The scene view of a hired storage worker: a worker that carries products on
// a tray, turns its head toward the player and ends its walks as soon as it
// is within reach (no wait for it to slow down).
//
// Authored fields, besides those of WorkerView: "_headLook", "_resCountView"
// (object paths).
#include "engine/animation/HeadLook.h"
#include "engine/scene/Ref.h"
#include "production/clients/ClientResCountView.h"
#include "production/workers/IStorageWorkerView.h"
#include "production/workers/WorkerView.h"

namespace zorez::production {

class StorageWorkerView : public engine::ComponentOf<StorageWorkerView, WorkerView>, public IStorageWorkerView {
public:
    static constexpr float kArrivalStartDelay = 0.05f;
    static constexpr float kScaleDuration = 0.3f;

    // Sets the destination, waits 50 ms, then until the agent is within its
    // stopping distance + 0.1.
    engine::Task<> GoToPoint(engine::Vector3 point, engine::CancellationToken token) override;
    void SetLookTarget(engine::Transform* target) override;
    void Initialize() override;
    void SetSad(bool isSad) override { WorkerView::SetSad(isSad); }
    IClientResCountView* ResCountView() const override { return _resCountView.get(); }

    void SetWorkerParts(engine::HeadLook* headLook, views::clients::ClientResCountView* resCountView) {
        _headLook = headLook;
        _resCountView = resCountView;
    }

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Ref<engine::HeadLook> _headLook;
    engine::Ref<views::clients::ClientResCountView> _resCountView;
};

}  // namespace zorez::production
