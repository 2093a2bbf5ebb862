/*
 * Keeps one resource count, its text and its alert colour in step, and reports presses with the
 * resource id. SetCount writes at once, while AnimateCount runs the text towards the target and
 * ends in SetCount, so both finish in the same state. The click handler is attached only while the
 * component is enabled.
 */
#include "core/hud/ResourceButtonView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiFields.h"
#include "framework/numbers/CounterTweenExtensions.h"

namespace zorez::views::hud {

void ResourceButtonView::SetParts(engine::Image* icon, engine::Text* countText, engine::Button* button) {
    // The handler has to leave the old button before _button changes, since OnDisable works on
    // whichever button is held at that moment.
    const bool subscribed = isActiveAndEnabled();
    if (subscribed) OnDisable();
    _icon = engine::Ref<engine::Image>(icon);
    _countText = engine::Ref<engine::Text>(countText);
    _button = engine::Ref<engine::Button>(button);
    if (subscribed) OnEnable();
}

void ResourceButtonView::Initialize(zorez::resources::ResId id, const engine::SpritePtr& sprite, int count) {
    _id = id;
    if (engine::Image* i = _icon.get()) i->SetSprite(sprite);
    SetCount(count);
}

// Called before each new number, so that a count still running does not write over it.
void ResourceButtonView::KillTextTweens() {
    if (engine::Text* t = _countText.get()) engine::Tweens::KillTarget(t);
}

void ResourceButtonView::SetCount(int count) {
    KillTextTweens();
    _currentCount = count;
    if (engine::Text* t = _countText.get()) t->SetText(std::to_string(count));
    UpdateAlert();
}

void ResourceButtonView::SetMaxCount(int maxCount) {
    _maxCount = maxCount;
    UpdateAlert();
}

void ResourceButtonView::AnimateCount(int from, int to, float duration) {
    KillTextTweens();
    // Takes the target at once, not as the text moves: if 10 to 25 is interrupted by a count to
    // 40, a caller reading CurrentCount starts from 25.
    _currentCount = to;
    engine::Text* text = _countText.get();
    if (text == nullptr) return;
    numbers::CounterTweenExtensions::DoCounter(text, from, to, duration, true)
        .SetId(text)
        .SetLink(gameObject())
        .OnComplete([this, to] { SetCount(to); });
}

void ResourceButtonView::UpdateAlert() {
    engine::Text* t = _countText.get();
    if (t == nullptr) return;
    // With a maximum of 50, a count of 49 keeps the default colour and 50 gets the alert; a
    // maximum of 0 or less turns the alert off.
    t->SetColor(_maxCount > 0 && _currentCount >= _maxCount ? _alertColor : _defaultColor);
}

void ResourceButtonView::OnEnable() {
    if (engine::Button* b = _button.get()) b->onClick().Add(this, &ResourceButtonView::OnButtonClicked);
}

void ResourceButtonView::OnDisable() {
    if (engine::Button* b = _button.get()) b->onClick().Remove(this, &ResourceButtonView::OnButtonClicked);
}

void ResourceButtonView::OnButtonClicked() {
    if (EventClicked.HasListeners()) EventClicked(_id);
}

void ResourceButtonView::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_icon", _icon);
    reader.ComponentRef("_countText", _countText);
    reader.ComponentRef("_button", _button);
    reader.ComponentRef("_rectTransform", _rectTransform);
    _maxCount = reader.Int("_maxCount", _maxCount);
    _alertColor = engine::UiFields::ColorOf(reader, "_alertColor", _alertColor);
    _defaultColor = engine::UiFields::ColorOf(reader, "_defaultColor", _defaultColor);
}

void ResourceButtonView::OnCloned(const engine::CloneMap& map) {
    _icon = map.Remap(_icon);
    _countText = map.Remap(_countText);
    _button = map.Remap(_button);
    _rectTransform = map.Remap(_rectTransform);
}

}  // namespace zorez::views::hud
