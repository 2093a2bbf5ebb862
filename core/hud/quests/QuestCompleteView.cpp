/*
 * Plays a notice that fades in, stays for a while and fades out. Show replaces the content and
 * starts Animate without waiting for it, and the cancellation source lets a newer Show or
 * OnDestroy stop the run in progress.
 */
#include "core/hud/quests/QuestCompleteView.h"

#include "engine/async/Awaiters.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"
#include "engine/tween/TweenTasks.h"
#include "engine/tween/Tweens.h"

namespace zorez::views::quests {

// _cancellationTokenSource is left out, so the copy does not take over the other view's source and
// a Show on one does not cancel the other.
QuestCompleteView::QuestCompleteView(const QuestCompleteView& other)
    : ComponentOf(other),
      _descriptionText(other._descriptionText),
      _icon(other._icon),
      _canvasGroup(other._canvasGroup) {}

void QuestCompleteView::SetParts(const Parts& parts) {
    _descriptionText = engine::Ref<engine::Text>(parts.descriptionText);
    _icon = engine::Ref<engine::Image>(parts.icon);
    _canvasGroup = engine::Ref<engine::CanvasGroup>(parts.canvasGroup);
}

void QuestCompleteView::SetActive(bool active) { gameObject()->SetActive(active); }

void QuestCompleteView::Show(const std::string& description, const engine::SpritePtr& icon) {
    // The earlier run must stop first, or two animations would write the same alpha. A cancelled
    // source stays cancelled, hence the new one.
    _cancellationTokenSource->Cancel();
    _cancellationTokenSource->Dispose();
    _cancellationTokenSource = std::make_unique<engine::CancellationTokenSource>();
    if (engine::Text* text = _descriptionText.get()) text->SetText(description);
    if (engine::Image* image = _icon.get()) image->SetSprite(icon);
    engine::Forget(Animate(engine::SharedFrom(this), _cancellationTokenSource->Token()));
}

// Takes the view as a shared pointer by value, which keeps it alive in the coroutine until the run
// ends.
engine::Task<> QuestCompleteView::Animate(std::shared_ptr<QuestCompleteView> self, engine::CancellationToken token) {
    try {
        self->SetActive(true);
        self->SetAlpha(0.f);
        auto getAlpha = [self] { return self->Alpha(); };
        auto setAlpha = [self](float alpha) { self->SetAlpha(alpha); };
        engine::TweenHandle fadeIn = engine::Tweens::To<float>(getAlpha, setAlpha, 1.f, ShowDuration);
        co_await engine::AwaitCompletion(fadeIn, token);
        co_await engine::Delay(VisibleDuration, engine::DelayType::DeltaTime, token);
        engine::TweenHandle fadeOut = engine::Tweens::To<float>(getAlpha, setAlpha, 0.f, ShowDuration);
        co_await engine::AwaitCompletion(fadeOut, token);
        // Reached only by a run that was not cancelled, so an interrupted one does not hide the
        // notice its successor is showing. Cancellation is a normal end and is swallowed below.
        self->SetActive(false);
    } catch (const engine::OperationCanceledException&) {
    }
}

float QuestCompleteView::Alpha() const {
    engine::CanvasGroup* group = _canvasGroup.get();
    // Without a canvas group nothing can fade, so the view counts as fully opaque.
    return group != nullptr ? group->alpha() : 1.f;
}

void QuestCompleteView::SetAlpha(float alpha) {
    if (engine::CanvasGroup* group = _canvasGroup.get()) group->SetAlpha(alpha);
}

void QuestCompleteView::OnDestroy() {
    _cancellationTokenSource->Cancel();
    _cancellationTokenSource->Dispose();
}

void QuestCompleteView::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_descriptionText", _descriptionText);
    reader.ComponentRef("_icon", _icon);
    reader.ComponentRef("_canvasGroup", _canvasGroup);
}

}  // namespace zorez::views::quests
