/*
 * Shows a pick-up in the scene and flies it into the bag. OnPickUp starts a detached coroutine
 * that parents the view to the bag, plays the sound, awaits the flying item's jump, gives a haptic
 * tap and unparents the view. SetPosition restores scale and activity, so the view can be placed
 * again after an earlier use.
 */
#include "core/resources/PickUpView.h"

#include "engine/async/Awaiters.h"
#include "engine/haptics/Haptics.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/Transform.h"
#include "framework/feedback/SoundManager.h"

namespace zorez::views::resources {

void PickUpView::SetPosition(engine::Vector3 position) {
    transform()->SetLocalScale(engine::Vector3::One());
    transform()->SetPosition(position);
    gameObject()->SetActive(true);
    if (auto* animation = _currencyAnimation.get()) animation->gameObject()->SetActive(true);
}

engine::Vector3 PickUpView::GetPosition() const { return transform()->position(); }

void PickUpView::OnTimeOut() {
    if (IsAlive()) gameObject()->SetActive(false);
}

void PickUpView::OnPickUp(zorez::resources::IResBag& bag) {
    if (!IsAlive()) return;
    engine::Forget(JumpInto(bag.Transform()));
}

engine::Task<> PickUpView::JumpInto(engine::Transform* bag) {
    // Keeps the component's memory valid across the awaits; it may still be destroyed in the scene
    // meanwhile, hence the IsAlive check after the jump.
    auto self = engine::SharedFrom(this);
    const engine::CancellationToken destroyed = GetCancellationTokenOnDestroy();
    transform()->SetParent(bag, true);
    sound::SoundManager::PlayPitch(sound::SoundType::ResourceGet, 1.f, 0.5f);
    // Without a flying item there is no jump to await, and the haptic tap follows at once.
    if (auto* animation = _currencyAnimation.get())
        co_await animation->LocalJumpTo(engine::Vector3::Zero(), AnimationDuration(), true, true);
    if (!IsAlive()) co_return;
    engine::Haptics::MediumImpact();
    co_await engine::Yield(destroyed);
    transform()->SetParent(nullptr, true);
}

float PickUpView::AnimationDuration() const {
    static const animations::AnimationsStaticData defaults;
    return (_animationsStaticData ? *_animationsStaticData : defaults).AnimationDuration();
}

void PickUpView::OnCloned(const engine::CloneMap& map) { _currencyAnimation = map.Remap(_currencyAnimation); }

void PickUpView::Deserialize(engine::SceneReader& reader) { reader.ComponentRef("currencyAnimation", _currencyAnimation); }

}  // namespace zorez::views::resources
