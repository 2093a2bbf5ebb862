/*
 * Writes an amount into a text, either at once through SetCount or as a running count through
 * AnimateCount, and lets the result decide whether the counter's object is visible. Each animated
 * change first stops the previous count, then restarts the shake and starts a new counter tween
 * whose completion sets the final visibility. Only the int overloads keep _currentCount, which
 * serves as the starting number when a caller gives just the new amount.
 */
#include "core/hud/CountUiView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/numbers/CounterTweenExtensions.h"
#include "framework/numbers/FloatExtensions.h"

namespace zorez::views::hud {
namespace {
using numbers::BigValue;
using numbers::CounterTweenExtensions;
using numbers::FloatExtensions;
}  // namespace

void CountUiView::SetParts(engine::Text* countText, bool isHideOnZero) {
    _countText = engine::Ref<engine::Text>(countText);
    _isHideOnZero = isHideOnZero;
}

void CountUiView::SetActive(bool active) {
    if (!_isHideOnZero) return;
    if (engine::GameObject* g = gameObject()) g->SetActive(active);
}

void CountUiView::SetCount(int count) {
    if (engine::Text* t = _countText.get()) t->SetText(std::to_string(count));
    // After SetCount(5), AnimateCount(8, duration) counts from 5 to 8.
    _currentCount = count;
    SetActive(count > 0);
}

void CountUiView::SetCount(std::int64_t count) {
    if (engine::Text* t = _countText.get()) t->SetText(FloatExtensions::ToABCString(count));
    SetActive(count > 0);
}

void CountUiView::SetCount(const BigValue& amount) {
    if (engine::Text* t = _countText.get()) t->SetText(FloatExtensions::ToABCString(amount));
    SetActive(!amount.IsZero());
}

void CountUiView::KillTextTweens() {
    // Two counters left running on one text would overwrite each other's numbers.
    if (engine::Text* t = _countText.get()) engine::Tweens::KillTarget(t);
}

void CountUiView::AnimateCount(const BigValue& from, const BigValue& to, float duration) {
    KillTextTweens();
    if (!to.IsZero()) SetActive(true);
    ShakeScale(kShakeDuration, kShakeStrength, kShakeVibrato);
    engine::Text* text = _countText.get();
    if (text == nullptr) return;
    // The outcome is worked out now and captured by value, because the amounts are references that
    // may be gone when the count ends.
    bool visible = !to.IsZero();
    CounterTweenExtensions::DoAbcCounter(text, from, to, duration)
        .SetId(text)
        .SetLink(gameObject())
        .OnComplete([this, visible] { SetActive(visible); });
}

void CountUiView::AnimateCount(std::int64_t from, std::int64_t to, float duration) {
    KillTextTweens();
    if (to != 0) SetActive(true);
    ShakeScale(kShakeDuration, kShakeStrength, kShakeVibrato);
    engine::Text* text = _countText.get();
    if (text == nullptr) return;
    bool visible = to != 0;
    CounterTweenExtensions::DoAbcCounter(text, from, to, duration)
        .SetId(text)
        .SetLink(gameObject())
        .OnComplete([this, visible] { SetActive(visible); });
}

void CountUiView::AnimateCount(int from, int to, float duration) {
    KillTextTweens();
    ShakeScale(kShakeDuration, kShakeStrength, kShakeVibrato);
    // Stored before the count has finished, so a new count that interrupts this one starts from
    // this target and not from the number on display.
    _currentCount = to;
    engine::Text* text = _countText.get();
    if (text == nullptr) return;
    CounterTweenExtensions::DoCounter(text, from, to, duration, true)
        .SetId(text)
        .SetLink(gameObject())
        .OnComplete([this, to] { SetActive(to > 0); });
}

void CountUiView::ShakeScale(float duration, float strength, int vibrato) {
    engine::Transform* t = transform();
    if (t == nullptr) return;
    engine::Tweens::KillTarget(t);
    // A shake stopped midway leaves the scale off its resting value, and the next would build on
    // that. The reset takes a scale of one as the resting size.
    t->SetLocalScale(engine::Vector3::One());
    engine::Tweens::ShakeScale(t, duration, strength, vibrato).SetId(t);
}

void CountUiView::OnDisable() { KillTextTweens(); }

void CountUiView::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_countText", _countText);
    _isHideOnZero = reader.Bool("_isHideOnZero", _isHideOnZero);
}

void CountUiView::OnCloned(const engine::CloneMap& map) { _countText = map.Remap(_countText); }

}  // namespace zorez::views::hud
