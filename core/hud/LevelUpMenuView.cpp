/*
 * Drives the level-up popup: callers set the level and rewards, activate the view and await the
 * close button. Enabling the view starts the Reveal routine, which works on the same button and
 * reward container. The button is locked during the first part of that routine, so a wait begun at
 * once completes only after the unlock. Parts that are absent are skipped, except the close
 * button, without which the wait is cancelled.
 */
#include "core/hud/LevelUpMenuView.h"

#include "core/hud/HudFields.h"
#include "engine/async/Awaiters.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"
#include "engine/tween/TweenTasks.h"
#include "engine/tween/Tweens.h"
#include "framework/numbers/FloatExtensions.h"

namespace zorez::views::hud {

void LevelUpMenuView::SetParts(RewardViews rewardViews, engine::Button* closeButton, engine::Text* levelText,
                               engine::Transform* rewardsContainer, engine::CanvasGroup* canvasGroupTapToContinue) {
    _rewardViews = std::move(rewardViews);
    _closeButton = engine::Ref<engine::Button>(closeButton);
    _levelText = engine::Ref<engine::Text>(levelText);
    _rewardsContainer = engine::Ref<engine::Transform>(rewardsContainer);
    _canvasGroupTapToContinue = engine::Ref<engine::CanvasGroup>(canvasGroupTapToContinue);
}

void LevelUpMenuView::SetActive(bool active) {
    if (engine::GameObject* g = gameObject()) g->SetActive(active);
}

void LevelUpMenuView::SetLevel(int level) {
    if (engine::Text* t = _levelText.get()) t->SetText(std::to_string(level));
}

void LevelUpMenuView::SetRewards(const std::vector<currencies::Price>& rewards) {
    // Hides every line first, so a currency rewarded last time but not now does not stay on
    // screen.
    for (const auto& [id, view] : _rewardViews)
        if (RewardUIView* v = view.get()) v->SetActive(false);
    for (const currencies::Price& price : rewards) {
        const engine::Ref<RewardUIView>* line = _rewardViews.Find(price.Id());
        // A reward whose currency has no line is dropped silently. If two prices share a currency,
        // the later one overwrites the text; the amounts are not added up.
        if (line == nullptr || line->get() == nullptr) continue;
        line->get()->SetText(numbers::FloatExtensions::ToABCString(price.Amount()));
        line->get()->SetActive(true);
    }
}

engine::Task<> LevelUpMenuView::WaitCloseButton(engine::CancellationToken token) {
    // Keeps the view alive while the coroutine is suspended, even if its other owners let go of
    // it.
    auto self = engine::SharedFrom(this);
    engine::Button* button = _closeButton.get();
    // With no button a click could never come, so the wait ends as a cancellation rather than
    // hanging forever.
    if (button == nullptr) throw engine::OperationCanceledException();
    co_await button->OnClickAsync(token);
}

void LevelUpMenuView::OnEnable() {
    // Reveal is a member coroutine that takes the token by value, so its frame does not depend on
    // this lambda after the call returns.
    StartRoutine([this](engine::CancellationToken token) { return Reveal(token); });
}

// With the default delays the button unlocks at 3 + 0.3 = 3.3, the hint starts to fade in at 3.3 +
// 2 = 5.3 and is fully visible at 5.3 + 0.5 = 5.8.
engine::Task<> LevelUpMenuView::Reveal(engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    engine::Transform* container = _rewardsContainer.get();
    // The starting state is set before the first wait, so a popup shown again does not display the
    // lines, hint or unlocked button left from last time.
    if (container != nullptr) container->gameObject()->SetActive(false);
    if (engine::CanvasGroup* hint = _canvasGroupTapToContinue.get()) hint->SetAlpha(0.f);
    if (engine::Button* b = _closeButton.get()) b->SetInteractable(false);
    co_await engine::Delay(_mainDelay, token);
    // Fetched again because the container may have been destroyed during the delay, which would
    // leave the earlier pointer dangling.
    container = _rewardsContainer.get();
    if (container != nullptr) {
        container->gameObject()->SetActive(true);
        // The pop grows from zero, and OutBack carries it a little past full size before it
        // settles at 1.
        container->SetLocalScale(engine::Vector3::Zero());
        auto pop = engine::Tweens::Scale(container, 1.f, kRewardsPopDuration).SetEase(engine::Ease::OutBack);
        co_await engine::AwaitCompletion(pop, token);
    }
    // Stands outside the container check, so the popup can be closed even when it has no reward
    // container.
    if (engine::Button* b = _closeButton.get()) b->SetInteractable(true);
    co_await engine::Delay(_tapToContinueDelay, token);
    // The tween callbacks capture this reference by value and resolve it on each call, so they
    // never touch a destroyed group. If it is gone, the getter answers 1, the fade's end value.
    engine::Ref<engine::CanvasGroup> hint = _canvasGroupTapToContinue;
    if (engine::CanvasGroup* group = hint.get()) {
        auto fade = engine::Tweens::To<float>([hint] { return hint ? hint->alpha() : 1.f; },
                                              [hint](float a) {
                                                  if (engine::CanvasGroup* g = hint.get()) g->SetAlpha(a);
                                              },
                                              1.f, kHintFadeDuration)
                        .SetTarget(group)
                        .SetLink(group->gameObject());
        co_await engine::AwaitCompletion(fade, token);
    }
}

void LevelUpMenuView::Deserialize(engine::SceneReader& reader) {
    HudFields::ReadMap(reader, "_rewardViews", 0, 200, _rewardViews);
    reader.ComponentRef("_closeButton", _closeButton);
    reader.ComponentRef("_levelText", _levelText);
    reader.ComponentRef("_rewardsContainer", _rewardsContainer);
    reader.ComponentRef("_canvasGroupTapToContinue", _canvasGroupTapToContinue);
    // The current value is passed as the fallback, which keeps the member's default when the scene
    // gives no delay.
    _mainDelay = reader.Float("_mainDelay", _mainDelay);
    _tapToContinueDelay = reader.Float("_tapToContinueDelay", _tapToContinueDelay);
}

}  // namespace zorez::views::hud
