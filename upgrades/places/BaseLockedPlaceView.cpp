/*
 * Switches a place between locked, buyable and bought by turning its objects on and off. Each
 * state sets the locked view, the pay view and the building, so a state can be entered without
 * passing the others. Only the animated change to bought takes time: it runs as a coroutine that
 * hides the pay view first and shows the building at the end. Missing parts are skipped.
 */
#include "upgrades/places/BaseLockedPlaceView.h"

#include "engine/async/Awaiters.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenTasks.h"
#include "engine/tween/Tweens.h"

namespace zorez::views::buildableplace {

void BaseLockedPlaceView::SetParts(const Parts& parts) {
    _lockedView = engine::Ref<engine::GameObject>(parts.lockedView);
    _camera = engine::Ref<engine::GameObject>(parts.camera);
    _view = engine::Ref<engine::GameObject>(parts.view);
    _buildAblePlaceView = engine::Ref<views::buildableplace::BuildAblePlaceView>(parts.buildAblePlaceView);
    _lockedPlaceView = engine::Ref<views::buildableplace::LockedPlaceView>(parts.lockedPlaceView);
    _hideDelay = parts.hideDelay;
}

void BaseLockedPlaceView::SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* g = object.get()) g->SetActive(active);
}

// _lockedPlaceView belongs to this state alone, while _lockedView stands on the spot in the
// buyable state as well.
void BaseLockedPlaceView::SetLocked() {
    if (auto* locked = _lockedPlaceView.get()) locked->gameObject()->SetActive(true);
    if (auto* pay = _buildAblePlaceView.get()) pay->gameObject()->SetActive(false);
    SetViewActive(false);
}

void BaseLockedPlaceView::SetBuyableState(bool isAnimate) {
    if (auto* locked = _lockedPlaceView.get()) locked->gameObject()->SetActive(false);
    if (auto* pay = _buildAblePlaceView.get()) pay->gameObject()->SetActive(true);
    SetViewActive(false);
    // Raised after the objects are switched, so listeners find the buyable state in place.
    if (isAnimate && EventUnlockedInScene.HasListeners()) EventUnlockedInScene.Invoke();
}

void BaseLockedPlaceView::SetMainView(bool isAnimate) {
    if (auto* locked = _lockedPlaceView.get()) locked->gameObject()->SetActive(false);
    if (isAnimate) {
        // The pay view and the building are left as they are here, because the coroutine changes
        // them in its own order.
        StartRoutine([this](engine::CancellationToken token) { return UnlockAnimation(token); });
        return;
    }
    // Without animation the end state is set at once and EventBuyInScene is not raised.
    if (auto* pay = _buildAblePlaceView.get()) pay->gameObject()->SetActive(false);
    SetViewActive(true);
}

void BaseLockedPlaceView::SetCameraActive(bool isActive) { SetActive(_camera, isActive); }

// The building and what stands in its place are always set to opposite states.
void BaseLockedPlaceView::SetViewActive(bool isActive) {
    SetActive(_view, isActive);
    SetActive(_lockedView, !isActive);
}

engine::Task<> BaseLockedPlaceView::UnlockAnimation(engine::CancellationToken token) {
    // Holds the component while the coroutine waits, since members are used after each co_await.
    auto self = engine::SharedFrom(this);
    if (EventBuyInScene.HasListeners()) EventBuyInScene.Invoke();
    if (auto* pay = _buildAblePlaceView.get()) {
        engine::Transform* t = pay->transform();
        // Starts the shrink from full size, whatever scale was left before.
        t->SetLocalScale(engine::Vector3::One());
        const engine::TweenHandle shrink = engine::Tweens::Scale(t, 0.1f, 0.4f).SetEase(engine::Ease::InBack);
        co_await engine::AwaitCompletion(shrink, token);
        // The view may have gone during the wait, so it is looked up again. The shrink ends at
        // 0.1, not 0, so hiding it removes the rest.
        if (auto* payed = _buildAblePlaceView.get()) payed->gameObject()->SetActive(false);
    }
    // A delay of 0 or less goes straight on to the building.
    if (_hideDelay > 0.f) co_await engine::Delay(_hideDelay, token);
    SetViewActive(true);
    if (engine::GameObject* building = _view.get()) {
        engine::Transform* t = building->transform();
        // Set with no wait after the building is switched on, so it grows from a tenth of its size
        // to 1 in 0.7 s.
        t->SetLocalScale(engine::Vector3::One() * 0.1f);
        const engine::TweenHandle grow = engine::Tweens::Scale(t, 1.f, 0.7f).SetEase(engine::Ease::OutBack);
        co_await engine::AwaitCompletion(grow, token);
    }
}

void BaseLockedPlaceView::Deserialize(engine::SceneReader& reader) {
    // The object callbacks capture this and wrap the pointer they are given in a Ref.
    reader.ObjectRef("_lockedView", [this](engine::GameObject* g) { _lockedView = engine::Ref<engine::GameObject>(g); });
    reader.ObjectRef("_camera", [this](engine::GameObject* g) { _camera = engine::Ref<engine::GameObject>(g); });
    reader.ObjectRef("_view", [this](engine::GameObject* g) { _view = engine::Ref<engine::GameObject>(g); });
    reader.ComponentRef("_buildAblePlaceView", _buildAblePlaceView);
    reader.ComponentRef("_lockedPlaceView", _lockedPlaceView);
    _hideDelay = reader.Float("_hideDelay", _hideDelay);
}

}  // namespace zorez::views::buildableplace
