#pragma once
// The scene view of a place: what stands on the spot while it is not bought,
// the pay view, the locked view, the finished building and the place's camera.
// Views of the machines on a place derive from it.
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "upgrades/places/BuildAblePlaceView.h"
#include "upgrades/places/ILockedPlaceView.h"
#include "upgrades/places/LockedPlaceView.h"

namespace zorez::views::buildableplace {

class BaseLockedPlaceView : public engine::ComponentOf<BaseLockedPlaceView>, public ILockedPlaceView {
public:
    // Raised when the place turns buildable with animation.
    engine::Event<> EventUnlockedInScene;
    // Raised when the bought animation starts.
    engine::Event<> EventBuyInScene;

    struct Parts {
        engine::GameObject* lockedView = nullptr;
        engine::GameObject* camera = nullptr;
        engine::GameObject* view = nullptr;
        views::buildableplace::BuildAblePlaceView* buildAblePlaceView = nullptr;
        views::buildableplace::LockedPlaceView* lockedPlaceView = nullptr;
        float hideDelay = 0.f;
    };
    void SetParts(const Parts& parts);

    views::buildableplace::BuildAblePlaceView* BuildAblePlaceView() const override {
        return _buildAblePlaceView.get();
    }
    views::buildableplace::LockedPlaceView* LockedPlaceView() const override { return _lockedPlaceView.get(); }
    void SetLocked() override;
    void SetBuyableState(bool isAnimate) override;
    // Animated: the pay view shrinks away, then the building grows in.
    void SetMainView(bool isAnimate) override;
    void SetCameraActive(bool isActive) override;

    void Deserialize(engine::SceneReader& reader) override;

protected:
    void SetViewActive(bool isActive);

private:
    static void SetActive(const engine::Ref<engine::GameObject>& object, bool active);
    engine::Task<> UnlockAnimation(engine::CancellationToken token);

    engine::Ref<engine::GameObject> _lockedView;
    engine::Ref<engine::GameObject> _camera;
    engine::Ref<engine::GameObject> _view;
    engine::Ref<views::buildableplace::BuildAblePlaceView> _buildAblePlaceView;
    engine::Ref<views::buildableplace::LockedPlaceView> _lockedPlaceView;
    float _hideDelay = 0.f;
};

}  // namespace zorez::views::buildableplace
