/*
 * Listens on the event bus for hint events and animates one container in answer to them. An event
 * leads to Show or Hide, and a timed Show ends by calling Hide itself. Both build a tween sequence
 * under the same id, the component's own address, so either can cancel the other. Show also stores
 * the start point that the next Hide travels back to.
 */
#include "framework/ui/popups/PopupHint.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventManager.h"

namespace zorez::ui::popups {

void PopupHint::SetParts(engine::Text* text, engine::Transform* container) {
    _text = engine::Ref<engine::Text>(text);
    _container = engine::Ref<engine::Transform>(container);
    if (container)
        _centralXPosition = container->position().x;
}

// The column is read before any hint moves the container. Hiding leaves the container at the
// pressed point, so reading its x later would give that point's column instead of the authored
// one.
void PopupHint::Awake() {
    if (engine::Transform* c = _container.get())
        _centralXPosition = c->position().x;
}

void PopupHint::OnEnable() {
    events::EventManager::AddListener<events::EventShowHint>(this, &PopupHint::OnShowHintEvent);
    // The bubble starts each enabled period hidden, including when it was disabled halfway through
    // an animation.
    if (engine::Transform* c = _container.get())
        c->gameObject()->SetActive(false);
}

void PopupHint::OnDisable() {
    events::EventManager::RemoveListener<events::EventShowHint>(this, &PopupHint::OnShowHintEvent);
    engine::Tweens::Kill(this);
}

void PopupHint::OnShowHintEvent(const events::EventShowHint& hint) {
    if (hint.IsShow)
        Show(hint.Text, hint.Position, hint.Duration);
    else
        Hide();
}

void PopupHint::Show(const std::string& text, engine::Vector3 point, float duration) {
    engine::Transform* container = _container.get();
    if (!container)
        return;
    // Without this the old sequence would go on moving the container, and its completion could
    // hide the new hint early.
    engine::Tweens::Kill(this);
    _startPoint = point;
    container->gameObject()->SetActive(true);
    if (engine::Text* label = _text.get())
        label->SetText(text);
    container->SetLocalScale(engine::Vector3::One() * 0.1f);
    container->SetPosition(point);
    // Only the height follows the pressed point: for a point at y = 400 the bubble settles at y =
    // 650, in the stored column and at z = 0.
    engine::Vector3 top{_centralXPosition, point.y + static_cast<float>(TopIndent), 0.f};
    auto sequence =
        engine::Tweens::Sequence()
            .Append(engine::Tweens::Scale(container, 1.f, _animationTime).SetEase(engine::Ease::OutBack))
            .Join(engine::Tweens::Move(container, top, _animationTime).SetEase(engine::Ease::OutBack))
            .AppendInterval(duration)
            .SetUpdate(true)
            .SetId(this)
            .SetLink(gameObject());
    // The interval comes after the grow animation, so with 0.5 s of animation and a duration of 20
    // the hiding starts about 20.5 s after Show. For a short duration no completion is attached
    // and the bubble simply stays.
    if (duration > 0.1f)
        sequence.OnComplete([this] { Hide(); });
}

void PopupHint::Hide() {
    engine::Transform* container = _container.get();
    if (!container)
        return;
    engine::Tweens::Kill(this);
    // The callback runs after the animation, so it holds a reference it can test rather than a raw
    // pointer to an object that may be gone by then.
    engine::Ref<engine::GameObject> bubble(container->gameObject());
    engine::Tweens::Sequence()
        .Append(engine::Tweens::Scale(container, 0.1f, _animationTime).SetEase(engine::Ease::InBack))
        .Join(engine::Tweens::Move(container, _startPoint, _animationTime).SetEase(engine::Ease::InBack))
        .SetUpdate(true)
        .SetId(this)
        .SetLink(gameObject())
        .OnComplete([bubble] {
            if (engine::GameObject* g = bubble.get())
                g->SetActive(false);
        });
}

void PopupHint::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_text", _text);
    reader.ObjectRef("_container", [this](engine::GameObject* g) {
        _container = engine::Ref<engine::Transform>(g->transform());
    });
    _animationTime = reader.Float("_animationTime", _animationTime);
}

// The copied references still point at the source's parts; remapping turns them to the clone's
// own.
void PopupHint::OnCloned(const engine::CloneMap& map) {
    _text = map.Remap(_text);
    _container = map.Remap(_container);
}

}  // namespace zorez::ui::popups
