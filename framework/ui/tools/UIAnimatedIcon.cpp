/*
 * Sends pooled copies of an icon flying from a UI point to the icon itself, which pops as each one
 * lands. StartAnimation spreads several launches over time through a coroutine, and MoveFromPoint
 * flies each copy by way of a random scatter point. MoveFromPointOne flies a single copy straight
 * there and then runs a callback. Finished copies are deactivated rather than destroyed.
 */
#include "framework/ui/tools/UIAnimatedIcon.h"

#include <algorithm>

#include "engine/async/Awaiters.h"
#include "engine/core/Random.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"
#include "engine/tween/Tweens.h"
#include "framework/pool/PoolManager.h"

namespace zorez::ui::tools {

void UIAnimatedIcon::Awake() {
    _camera = engine::Ref<engine::Camera>(engine::Camera::main());
}

void UIAnimatedIcon::StartAnimation(engine::Vector3 uiPoint, float moveTime, float duration, int count) {
    // A count of zero or less still sends one copy, which also keeps the division below away from
    // zero.
    count = std::clamp(count, 1, MaxCount);
    // A lone copy gets no scatter, so it grows in place during the first half of its flight.
    float factor = count == 1 ? 0.f : 1.f;
    // A duration of 1 s with 5 copies launches them at 0, 0.2, 0.4, 0.6 and 0.8 s; the last lands
    // a full move time after its launch.
    float interval = duration / static_cast<float>(count);
    StartRoutine([this, uiPoint, moveTime, interval, count, factor](engine::CancellationToken token) {
        return Launch(uiPoint, moveTime, interval, count, factor, token);
    });
}

engine::Task<> UIAnimatedIcon::Launch(engine::Vector3 uiPoint, float moveTime, float interval, int count,
                                      float factor, engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    for (int i = 0; i < count; ++i) {
        MoveFromPoint(uiPoint, moveTime, factor);
        co_await engine::Delay(interval, token);
    }
}

engine::RectTransform* UIAnimatedIcon::TakeCopy(engine::Vector3 uiPoint) {
    engine::RectTransform* icon = Icon.get();
    if (!icon)
        return nullptr;
    // Climbs to the topmost ancestor, which goes to the pool together with the icon and the start
    // point.
    engine::Transform* root = icon->transform();
    while (root->parent())
        root = root->parent();
    engine::RectTransform* copy = nullptr;
    if (!pool::PoolManager::TryGetInstance(copy, icon, uiPoint, std::nullopt, root))
        return nullptr;
    return copy;
}

void UIAnimatedIcon::MoveFromPoint(engine::Vector3 uiPoint, float time, float factor) {
    engine::RectTransform* copy = TakeCopy(uiPoint);
    if (!copy)
        return;
    engine::Transform* t = copy->transform();
    t->SetLocalScale(engine::Vector3::One() * 0.1f);
    // The factor is 0 or 1 when called from StartAnimation, switching the cloud radius off or on.
    engine::Vector2 scatter = engine::Random::InsideUnitCircle() * (_coinCloudRadius * factor);
    engine::Vector3 cloud = uiPoint + engine::Vector3{scatter.x, scatter.y, 0.f};
    float half = time * 0.5f;
    // The target is fixed at launch, so an icon that moves during the flight is not followed.
    engine::Vector3 end = Icon ? Icon->position() : uiPoint;
    // The completion handler runs later, when this component or the copy may be gone, so it holds
    // references and checks each before use.
    engine::Ref<engine::GameObject> copyObject(copy->gameObject());
    engine::Ref<UIAnimatedIcon> me(this);
    engine::Tweens::Sequence()
        .Append(engine::Tweens::Move(t, cloud, half))
        .Join(engine::Tweens::Scale(t, 0.4f, half).SetEase(engine::Ease::OutBack))
        .Append(engine::Tweens::Move(t, end, time - half).SetEase(engine::Ease::InOutQuad))
        .Join(engine::Tweens::Scale(t, 1.f, time - half).SetEase(engine::Ease::OutBack))
        .SetLink(copy->gameObject())
        .OnComplete([me, copyObject] {
            if (UIAnimatedIcon* icon = me.get())
                icon->ScaleIcon();
            if (engine::GameObject* g = copyObject.get())
                g->SetActive(false);
        });
}

void UIAnimatedIcon::MoveFromPointOne(engine::Vector3 uiPoint, float time, std::function<void()> callback) {
    engine::RectTransform* copy = TakeCopy(uiPoint);
    // A copy exists only if Icon was set, which the Icon access below depends on. Without one,
    // nothing flies and the callback is not called.
    if (!copy)
        return;
    engine::Ref<engine::GameObject> copyObject(copy->gameObject());
    engine::Ref<UIAnimatedIcon> me(this);
    engine::Tweens::Move(copy->transform(), Icon->position(), time)
        .OnComplete([me, copyObject, callback = std::move(callback)] {
            if (UIAnimatedIcon* icon = me.get())
                icon->ScaleIcon();
            if (callback)
                callback();
            if (engine::GameObject* g = copyObject.get())
                g->SetActive(false);
        });
}

void UIAnimatedIcon::ScaleIcon() {
    engine::RectTransform* icon = Icon.get();
    if (!icon)
        return;
    engine::Transform* t = icon->transform();
    // Copies can land while an earlier pop is still running. Killing it by its id, the icon's
    // transform, keeps two sequences from driving the same scale, and the new pop starts from the
    // current size.
    engine::Tweens::Kill(t);
    engine::Tweens::Sequence()
        .Append(engine::Tweens::Scale(t, 1.2f, ScaleAnimationTime * 0.5f).SetEase(engine::Ease::OutBack))
        .Append(engine::Tweens::Scale(t, 1.f, ScaleAnimationTime * 0.5f))
        .SetId(t)
        .SetLink(icon->gameObject());
}

engine::Vector3 UIAnimatedIcon::WorldToScreen(engine::Vector3 point) const {
    engine::Camera* cam = _camera.get();
    // Without a camera the result is the zero vector, which a caller cannot tell from a real point
    // at the origin.
    return cam ? cam->WorldToScreenPoint(point) : engine::Vector3::Zero();
}

void UIAnimatedIcon::Deserialize(engine::SceneReader& reader) {
    _coinCloudRadius = reader.Float("_coinCloudRadius", _coinCloudRadius);
    reader.ComponentRef("Icon", Icon);
}

void UIAnimatedIcon::OnCloned(const engine::CloneMap& map) {
    Icon = map.Remap(Icon);
    _camera = map.Remap(_camera);
}

}  // namespace zorez::ui::tools
