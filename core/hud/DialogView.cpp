/*
 * Runs the dialogue box as two separate fades, one for the whole window and one for the line of
 * text, plus a scale punch on the box. Show, Hide and HideAnimated work on the window; ShowText
 * and HideText are coroutines that fade only the text through FadeText. A new tween first kills
 * the one already running on the same target, found by its id, so opposing fades do not compete.
 * Parts may be missing: the methods check each ref and skip that step.
 */
#include "core/hud/DialogView.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"
#include "engine/tween/TweenTasks.h"
#include "engine/tween/Tweens.h"
#include "framework/feedback/SoundManager.h"

namespace zorez::views::hud {

namespace {

// The fade starts from the alpha the group has now and takes the full duration even for a partial
// change. The callbacks hold a ref instead of the raw pointer, so a group destroyed midway is
// skipped.
engine::TweenHandle FadeGroup(engine::CanvasGroup* group, float alpha, float duration) {
    engine::Ref<engine::CanvasGroup> target(group);
    return engine::Tweens::To<float>([target] { return target ? target->alpha() : 0.f; },
                                     [target](float a) {
                                         if (target) target->SetAlpha(a);
                                     },
                                     alpha, duration)
        .SetTarget(group)
        .SetId(group)
        .SetUpdate(true);
}

}  // namespace

void DialogView::SetParts(const Parts& parts) {
    _closeButton = engine::Ref<engine::Button>(parts.closeButton);
    _icon = engine::Ref<engine::Image>(parts.icon);
    _textField = engine::Ref<engine::Text>(parts.textField);
    _window = engine::Ref<engine::GameObject>(parts.window);
    _toAnimate = engine::Ref<engine::Transform>(parts.toAnimate);
    _textGroup = engine::Ref<engine::CanvasGroup>(parts.textGroup);
    _windowGroup = engine::Ref<engine::CanvasGroup>(parts.windowGroup);
}

void DialogView::Initialize() {
    gameObject()->SetActive(true);
    Hide();
}

void DialogView::KillWindowFade() {
    if (engine::CanvasGroup* group = _windowGroup.get()) engine::Tweens::Kill(group);
}

void DialogView::Show() {
    KillWindowFade();
    if (engine::GameObject* window = _window.get()) window->SetActive(true);
    if (engine::CanvasGroup* group = _windowGroup.get()) FadeGroup(group, 1.f, _showDuration);
}

void DialogView::Hide() {
    // A fade-out still running would call Hide when it ends, so Show and Hide both cancel it;
    // otherwise a window reopened in the meantime would close again. Hide leaves the alpha alone:
    // after a plain Hide at full alpha, the next Show has nothing left to fade.
    KillWindowFade();
    if (engine::GameObject* window = _window.get()) window->SetActive(false);
}

void DialogView::HideAnimated() {
    sound::SoundManager::Play(sound::SoundType::MenuHide, 1.f, kSoundVolume);
    KillWindowFade();
    engine::CanvasGroup* group = _windowGroup.get();
    if (group == nullptr) {
        Hide();
        return;
    }
    // The view may be destroyed before the fade ends; the ref lets the callback notice that.
    engine::Ref<DialogView> self(this);
    FadeGroup(group, 0.f, _showDuration).OnComplete([self] {
        if (self) self->Hide();
    });
}

engine::Task<> DialogView::ShowText(std::string text, engine::SpritePtr sprite, float indent,
                                    engine::CancellationToken token) {
    // Keeps the view alive while the coroutine is suspended in the fade.
    auto self = engine::SharedFrom(this);
    if (engine::Text* field = _textField.get()) field->SetText(std::move(text));
    if (engine::Image* icon = _icon.get()) icon->SetSprite(std::move(sprite));
    if (engine::Transform* box = _toAnimate.get()) {
        // The resting place is taken once, so indents do not add up: from a height of 100, indents
        // of 30 and then 50 give 130 and 150, not 180.
        if (!_position) _position = box->position();
        box->SetPosition(*_position + engine::Vector3::Up() * indent);
    }
    if (engine::CanvasGroup* group = _textGroup.get()) group->SetAlpha(0.f);
    sound::SoundManager::Play(sound::SoundType::MenuShow, engine::Random::Range(kMinShowPitch, kMaxShowPitch),
                              kSoundVolume);
    co_await FadeText(1.f, token);
}

engine::Task<> DialogView::HideText(engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    co_await FadeText(0.f, token);
}

engine::Task<> DialogView::FadeText(float alpha, engine::CancellationToken token) {
    engine::CanvasGroup* group = _textGroup.get();
    // Without a text group there is nothing to wait for, and ShowText and HideText end at once.
    if (group == nullptr) co_return;
    engine::Tweens::Kill(group);
    co_await engine::AwaitCompletion(FadeGroup(group, alpha, _fadeDuration), token);
}

void DialogView::Shake() {
    engine::Transform* box = _toAnimate.get();
    if (box == nullptr) return;
    engine::Tweens::Kill(box);
    engine::Tweens::PunchScale(box, engine::Vector3::One() * kShakeStrength, _scaleDuration, kShakeVibrato,
                               kShakeElasticity)
        .SetId(box)
        .SetUpdate(true);
}

void DialogView::Deserialize(engine::SceneReader& reader) {
    _fadeDuration = reader.Float("_fadeDuration", _fadeDuration);
    _showDuration = reader.Float("_showDuration", _showDuration);
    _scaleDuration = reader.Float("_scaleDuration", _scaleDuration);
    reader.ComponentRef("_closeButton", _closeButton);
    reader.ComponentRef("_icon", _icon);
    reader.ComponentRef("_textField", _textField);
    reader.ObjectRef("_window", [this](engine::GameObject* g) { _window = engine::Ref<engine::GameObject>(g); });
    reader.ComponentRef("_toAnimate", _toAnimate);
    reader.ComponentRef("_textGroup", _textGroup);
    reader.ComponentRef("_windowGroup", _windowGroup);
}

}  // namespace zorez::views::hud
