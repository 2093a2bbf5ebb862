/*
 * Draws a health change by animating two floats of the renderer's material in one tween sequence,
 * keyed by the view itself. SetHealth switches the object on before it builds the sequence; when
 * the bar was off, OnEnable then zeroes the opacity, so the fade-in starts from nothing. A bar
 * still showing goes on from its present opacity. The tweens reach the renderer through a checked
 * reference, and LateUpdate turns the bar apart from them.
 */
#include "hunt/views/health/HealthView.h"

#include <algorithm>

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace zorez::views::health {

void HealthView::Awake() {
    if (!_transform)
        _transform = transform();
    _camera = engine::Camera::main();
}

void HealthView::OnEnable() {
    if (engine::Renderer* renderer = _renderer.get())
        renderer->SetFloat(Alpha, 0.f);
}

void HealthView::LateUpdate() {
    engine::Camera* camera = _camera.get();
    if (camera == nullptr)
        return;
    // Takes the camera's viewing direction, not the line to its position, so bars at different
    // places stay parallel to each other.
    transform()->SetRotation(
        engine::Quaternion::LookRotation(-camera->transform()->forward(), engine::Vector3::Up()));
}

engine::Vector3 HealthView::Position() const {
    const engine::Transform* at = _transform ? _transform.get() : transform();
    return at->position();
}

void HealthView::SetHealth(std::int32_t health, std::int32_t maxHealth, std::int32_t prevHealth) {
    gameObject()->SetActive(true);
    const float max = static_cast<float>(maxHealth);
    // The count is clamped before the division: 30 of 120 gives 0.25, and -5 of 120 gives 0.
    // maxHealth must be above zero, being both upper bound and divisor.
    const float value = static_cast<float>(std::clamp(health, 0, maxHealth)) / max;
    const float prevValue = static_cast<float>(prevHealth) / max;

    // The earlier sequence has to stop first, or its fade-out would pull the same opacity against
    // the new fade-in.
    engine::Tweens::Kill(this);
    const engine::Ref<engine::Renderer> renderer = _renderer;
    const auto get = [renderer](const char* property) {
        return [renderer, property] {
            const engine::Renderer* r = renderer.get();
            return r != nullptr ? r->GetFloat(property) : 0.f;
        };
    };
    const auto set = [renderer](const char* property) {
        return [renderer, property](float v) {
            if (engine::Renderer* r = renderer.get())
                r->SetFloat(property, v);
        };
    };
    // The fill starts from the caller's previous health, not from what the material shows, so a
    // change during a running animation jumps to that fraction first.
    const auto fromPrev = [prevValue] { return prevValue; };
    engine::SequenceHandle sequence =
        engine::Tweens::Sequence().SetId(this).SetUpdate(true).SetLink(gameObject());
    sequence.Append(engine::Tweens::To<float>(get(Alpha), set(Alpha), 1.f, AlphaDuration))
        .Insert(0.f, engine::Tweens::To<float>(fromPrev, set(Health), std::clamp(value, 0.f, 1.f),
                                               AnimationDuration));
    // Exactly half stays visible: 50 of 100 returns here, 51 of 100 goes on to fade out.
    if (value <= 0.5f)
        return;
    const engine::Ref<engine::GameObject> bar(gameObject());
    sequence.Append(engine::Tweens::To<float>(get(Alpha), set(Alpha), 0.f, AlphaDuration)).OnComplete([bar] {
        if (engine::GameObject* g = bar.get(); g != nullptr && g->activeSelf())
            g->SetActive(false);
    });
}

void HealthView::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_renderer", _renderer);
    reader.ObjectRef("_transform", [this](engine::GameObject* g) { _transform = g->transform(); });
}

void HealthView::OnCloned(const engine::CloneMap& map) {
    _renderer = map.Remap(_renderer);
    _transform = map.Remap(_transform);
}

}  // namespace zorez::views::health
