#pragma once
// A storage worker in the scene: it walks (arriving once within its stopping
// distance + 0.1, checked every frame after 50 ms), carries a tray, turns its
// head to a target and shows the idle face: blinks while it is seen, a sad
// pose with ear twitches, now and then a sleepy bubble.
//
// Authored fields, besides those of WorkerView: "_headAim" (a HeadLook's
// object), "_extraAnimator" (the face's Animator object), "_visibilityChecker"
// (a VisibilityChecker's object), "_resCountView" (a ClientResCountView's object).
#include "engine/animation/Animator.h"
#include "engine/animation/HeadLook.h"
#include "framework/tools/VisibilityChecker.h"
#include "production/clients/ClientResCountView.h"
#include "production/storageworkers/IStorageWorkerView.h"
#include "production/workers/WorkerView.h"

namespace zorez::production {

class StorageWorkerView : public engine::ComponentOf<StorageWorkerView, WorkerView>, public IStorageWorkerView {
public:
    static const int Sad;
    static const int Blick;
    static const int Ears;
    static constexpr float kSettleTime = 0.05f;
    static constexpr float kAppearDuration = 0.3f;

    engine::Task<> GoToPoint(engine::Vector3 point, engine::CancellationToken token) override;
    void SetLookTarget(engine::Transform* target) override;
    void Initialize() override;
    void SetSad(bool isSad) override;
    IClientResCountView* ResCountView() const override { return _resCountView.get(); }
    bool IsSad() const { return _isSad; }

    void OnCloned(const engine::CloneMap& map) override;
    void Deserialize(engine::SceneReader& reader) override;

protected:
    void OnEnable() override;

private:
    bool IsVisible() const;
    engine::Task<> Blink(engine::CancellationToken token);

    engine::Ref<engine::HeadLook> _headAim;
    engine::Ref<engine::Animator> _extraAnimator;
    engine::Ref<tools::VisibilityChecker> _visibilityChecker;
    engine::Ref<views::clients::ClientResCountView> _resCountView;
    bool _isSad = false;
};

}  // namespace zorez::production
