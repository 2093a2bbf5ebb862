/*
 * Shows star progress on a slider and two texts, and flies a star to the progress text with a
 * sound and particles on arrival. Init puts the star away and shows the slider. AnimateStar leaves
 * the numbers as they are, so the caller has to call SetProgress for the new count.
 */
#include "core/hud/ProgressionView.h"

#include "engine/async/OperationCanceledException.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"
#include "engine/tween/TweenTasks.h"
#include "engine/tween/Tweens.h"
#include "framework/feedback/SoundManager.h"

namespace zorez::views::hud {

void ProgressionView::SetParts(engine::Slider* progressSlider, engine::Text* progressText, engine::Text* levelText,
                               engine::ParticleSystem* levelUpParticles, engine::Transform* star) {
    _progressSlider = engine::Ref<engine::Slider>(progressSlider);
    _progressText = engine::Ref<engine::Text>(progressText);
    _levelText = engine::Ref<engine::Text>(levelText);
    _levelUpParticles = engine::Ref<engine::ParticleSystem>(levelUpParticles);
    _star = engine::Ref<engine::Transform>(star);
}

void ProgressionView::Init() {
    if (engine::Transform* s = _star.get()) s->gameObject()->SetActive(false);
    if (engine::Slider* s = _progressSlider.get()) s->gameObject()->SetActive(true);
}

void ProgressionView::SetProgress(int currentStars, int starsForNextLevel, int level) {
    if (engine::Slider* s = _progressSlider.get()) {
        // The maximum is set first so that the value is applied against the new range: 7 stars of
        // 10 sets 10, then 7, and the text reads 7/10.
        s->SetMaxValue(static_cast<float>(starsForNextLevel));
        s->SetValue(static_cast<float>(currentStars));
    }
    if (engine::Text* t = _progressText.get())
        t->SetText(std::to_string(currentStars) + "/" + std::to_string(starsForNextLevel));
    if (engine::Text* t = _levelText.get()) t->SetText(std::to_string(level));
}

engine::Task<> ProgressionView::AnimateStar(engine::Vector3 position) {
    // Keeps the view's memory valid while the coroutine is suspended, even if the view is
    // destroyed during the flight.
    auto self = engine::SharedFrom(this);
    engine::CancellationToken token = GetCancellationTokenOnDestroy();
    engine::Transform* star = _star.get();
    if (star == nullptr) co_return;
    star->gameObject()->SetActive(true);
    star->SetPosition(position);
    engine::Text* target = _progressText.get();
    // Without a progress text the star stays in place for the full flight time.
    engine::Vector3 end = target != nullptr ? target->transform()->position() : position;
    auto move = engine::Tweens::Move(star, end, kStarFlightDuration).SetEase(engine::Ease::InQuad).SetLink(gameObject());
    co_await engine::AwaitCompletion(move, token);
    // The view may have been destroyed during the wait; the awaiting caller then gets a
    // cancellation, and the sound and particles are skipped.
    if (!IsAlive()) throw engine::OperationCanceledException();
    sound::SoundManager::Play(sound::SoundType::Star, 1.f, 1.f, 0.f);
    if (engine::ParticleSystem* p = _levelUpParticles.get()) p->Play();
    // Looked up again, because the star may be gone since the flight began.
    if (engine::Transform* s = _star.get()) s->gameObject()->SetActive(false);
}

void ProgressionView::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_progressSlider", _progressSlider);
    reader.ComponentRef("_progressText", _progressText);
    reader.ComponentRef("_levelText", _levelText);
    reader.ComponentRef("_levelUpParticles", _levelUpParticles);
    reader.ComponentRef("_star", _star);
}

}  // namespace zorez::views::hud
