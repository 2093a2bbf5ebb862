#pragma once
// The scene view of a hired miner: a worker with a saw in hand and a bag on
// its back. A strike on a giver shows the saw's hit, the giver's reaction and
// the giver's hit and ground effects; a turn is a level look-at tween.
// Pooled: each copy handed out starts in a good mood.
//
// Authored fields, besides those of WorkerView and its idle face
// (WorkerIdleFace): "_sawPlaceView", "_bagView" (object paths; the bag view is
// the component of that object that is a bag view).
#include "engine/scene/Ref.h"
#include "hunt/views/units/SawPlaceView.h"
#include "production/miners/IMinerView.h"
#include "production/workers/WorkerIdleFace.h"
#include "production/workers/WorkerView.h"

namespace zorez::production {

class MinerView : public engine::ComponentOf<MinerView, WorkerView>, public IMinerView {
public:
    static constexpr float kScaleDuration = 0.3f;

    void SetSad(bool isSad) override { _face.SetSad(isSad, Position()); }
    void Initialize() override;
    views::player::IBagView* BagView() const override;
    void OnHit(givers::IGiverView& giverView) override;
    engine::Task<> RotateToPoint(engine::Vector3 point, float duration, engine::CancellationToken token) override;

    void SetMinerParts(views::units::SawPlaceView* sawPlaceView, views::player::IBagView* bagView);
    WorkerIdleFace& Face() { return _face; }

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;

private:
    engine::Task<> BlinkRoutine(engine::CancellationToken token);

    WorkerIdleFace _face;
    engine::Ref<views::units::SawPlaceView> _sawPlaceView;
    engine::Ref<engine::Component> _bagView;
};

}  // namespace zorez::production
