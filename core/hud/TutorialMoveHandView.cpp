/*
 * Shows a hint and takes it away once the joystick is used. ShowAsync switches the object on,
 * starts a fade-in that it does not wait for, then suspends until the joystick's PointerDown event
 * and switches the object off. The wait ends early if the object is destroyed, through its
 * cancellation token.
 */
#include "core/hud/TutorialMoveHandView.h"

#include "engine/core/Vector2.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"
#include "engine/tween/Tweens.h"
#include "framework/async/ActionAwaiter.h"

namespace zorez::views::hud {

namespace {

// Compared in squared form, so a squared length below 1e-10 counts as no steering and no square
// root is needed.
constexpr float kZeroDirection = 1e-5f;

}  // namespace

void TutorialMoveHandView::SetParts(engine::Joystick* joystick, engine::CanvasGroup* canvasGroup) {
    _joystick = engine::Ref<engine::Joystick>(joystick);
    _canvasGroup = engine::Ref<engine::CanvasGroup>(canvasGroup);
}

engine::Task<> TutorialMoveHandView::ShowAsync() {
    auto self = engine::SharedFrom(this);
    gameObject()->SetActive(true);
    if (engine::CanvasGroup* group = _canvasGroup.get()) {
        // The tween outlives this block, so its callbacks hold a Ref and test it on each step.
        engine::Ref<engine::CanvasGroup> target(group);
        group->SetAlpha(0.f);
        engine::Tweens::To<float>([target] { return target ? target->alpha() : 0.f; },
                                  [target](float a) {
                                      if (target) target->SetAlpha(a);
                                  },
                                  1.f, kFadeDuration)
            .SetTarget(group)
            .SetId(group);
    }
    // The joystick found is kept for later calls. If the scene has none, the wait is skipped and
    // the hint is hidden right away.
    if (!_joystick) _joystick = engine::Ref<engine::Joystick>(engine::Engine::Current().FindFirstObjectByType<engine::Joystick>());
    engine::Joystick* joystick = _joystick.get();
    if (joystick != nullptr && joystick->direction().SqrMagnitude() < kZeroDirection * kZeroDirection) {
        engine::Ref<engine::Joystick> pressed(joystick);
        // Both callbacks use the handler's key, so the listener that was added is the one removed.
        tools::ActionAwaiter::Subscription subscribe = [pressed](const tools::ActionAwaiter::Handler& h) {
            if (pressed) pressed->PointerDown.Add(h.Key, h.Invoke);
        };
        tools::ActionAwaiter::Subscription unsubscribe = [pressed](const tools::ActionAwaiter::Handler& h) {
            if (pressed) pressed->PointerDown.Remove(h.Key);
        };
        engine::Task<> press = tools::ActionAwaiter::Wait(subscribe, unsubscribe, GetCancellationTokenOnDestroy());
        co_await press;
    }
    // Asked for again and checked, because the object may have gone during the wait.
    if (engine::GameObject* g = gameObject()) g->SetActive(false);
}

// Only switches the object off; a ShowAsync still waiting goes on until the press or destruction.
void TutorialMoveHandView::Hide() {
    if (engine::GameObject* g = gameObject()) g->SetActive(false);
}

void TutorialMoveHandView::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_joystick", _joystick);
    reader.ComponentRef("_canvasGroup", _canvasGroup);
}

}  // namespace zorez::views::hud
