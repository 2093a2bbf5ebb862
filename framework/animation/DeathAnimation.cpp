/*
 * Throws an object's parts along the direction of the last hit, then shrinks and hides them. The
 * parts come from SetParts or from scene data and must be in place before OnDeath, which builds
 * one tween sequence per remaining part and waits for them together. Cloning redirects the part
 * references to the copy's own objects.
 */
#include "framework/animation/DeathAnimation.h"

#include "engine/async/Awaiters.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/TaskCombinators.h"
#include "engine/core/Random.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"
#include "engine/tween/TweenTasks.h"
#include "engine/tween/Tweens.h"
#include "framework/feedback/EffectsManager.h"

namespace zorez::animation {

using engine::Tweens;
using engine::Vector3;

void DeathAnimation::SetParts(std::vector<engine::Transform*> deathParts, engine::Transform* partsContainer) {
    _deathParts.clear();
    for (auto* part : deathParts)
        _deathParts.emplace_back(part);
    _partsContainer = engine::Ref<engine::Transform>(partsContainer);
}

bool DeathAnimation::IsDeathPart(const engine::Transform* t) const {
    for (const auto& part : _deathParts)
        if (part.get() == t)
            return true;
    return false;
}

engine::Task<> DeathAnimation::OnDeath(Vector3 lastDamageDirection, effects::EffectTypeId partFallEffect) {
    // Holds the component until the coroutine ends, even if its object is destroyed during the
    // wait.
    auto self = engine::SharedFrom(this);
    const engine::CancellationToken token = GetCancellationTokenOnDestroy();
    Vector3 d = lastDamageDirection;
    // Flattened before normalising, so a slanted hit still throws the parts the full distance
    // along the ground.
    d.y = 0.f;
    d = d.Normalized();

    if (engine::Transform* container = _partsContainer.get()) {
        for (int i = 0; i < container->childCount(); ++i) {
            engine::Transform* child = container->GetChild(i);
            // Shows the death parts and hides the container's other direct children.
            child->gameObject()->SetActive(IsDeathPart(child));
        }
    }

    const Vector3 origin = transform()->position();
    std::vector<engine::Task<>> falls;
    for (const auto& ref : _deathParts) {
        engine::Transform* part = ref.get();
        if (part == nullptr)
            continue;
        // One factor scales distance, jump and duration together: at 0.5, with _length 4 and _time
        // 1, a part lands about 2 away after 0.5.
        const float r = engine::Random::Range(0.5f, 1.f);
        const float a = engine::Random::Range(-_randomDist, _randomDist);
        const float b = engine::Random::Range(-_randomDist, _randomDist);
        const Vector3 fall = origin + d * (_length * r) + Vector3{a, 0.1f, b};
        const Vector3 spin = engine::Random::OnUnitSphere() * 180.f;
        engine::Ref<engine::GameObject> partObject(part->gameObject());
        auto sequence = Tweens::Sequence();
        sequence.Append(Tweens::Jump(part, fall, r, 1, r * _time));
        // Joined to the jump, so the part spins while in the air; the effect callback appended
        // next fires on landing.
        sequence.Join(Tweens::Rotate(part, spin, r * _time, engine::RotateMode::Beyond360)
                          .SetEase(engine::Ease::Linear));
        sequence.AppendCallback(
            [partFallEffect, fall, d] { effects::EffectsManager::Show(partFallEffect, fall, d); });
        sequence.Append(Tweens::Scale(part, 0.1f, 0.25f).SetEase(engine::Ease::InSine));
        // The part may be gone by the time this runs, so the callback holds a Ref and tests it.
        sequence.AppendCallback([partObject] {
            if (engine::GameObject* g = partObject.get())
                g->SetActive(false);
        });
        sequence.SetLink(gameObject());
        falls.push_back(engine::AwaitCompletion(sequence, token));
    }
    try {
        co_await engine::WhenAll(std::move(falls));
        co_await engine::Yield(token);
    } catch (const engine::OperationCanceledException&) {
        // Destroyed mid-animation: end quietly.
    }
}

void DeathAnimation::OnCloned(const engine::CloneMap& map) {
    // Without this, a clone's death would throw the original's parts.
    for (auto& part : _deathParts)
        part = map.Remap(part);
    _partsContainer = map.Remap(_partsContainer);
}

void DeathAnimation::Deserialize(engine::SceneReader& reader) {
    const std::size_t count = reader.ObjectRefs("deathParts", [this](std::size_t i, engine::GameObject* g) {
        _deathParts[i] = engine::Ref<engine::Transform>(g->transform());
    });
    // The callback above writes by index, so it relies on the list getting its size here before
    // the references are resolved.
    _deathParts.assign(count, engine::Ref<engine::Transform>());
    reader.ComponentRef("partsContainer", _partsContainer);
    _time = reader.Float("time", _time);
    _length = reader.Float("length", _length);
    _randomDist = reader.Float("randomDist", _randomDist);
}

}  // namespace zorez::animation
