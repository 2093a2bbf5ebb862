/*
 * Delivers clicks to the listeners and lets a coroutine wait for one. Press goes through
 * PointerInput instead of invoking the listeners, while OnPointerClick drops a click when the
 * button is not interactable, so such a click does not complete a wait from OnClickAsync either.
 */
#include "engine/ui/Button.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerInput.h"

namespace engine {

void Button::Press() {
    PointerInput::Tap(gameObject());
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable() && _onClick.HasListeners())
        _onClick.Invoke();
}

Task<> Button::OnClickAsync(CancellationToken token) {
    if (token.IsCancellationRequested() || !IsAlive())
        return Task<>::FromCanceled();
    struct Pending {
        TaskCompletionSource<> source;
        Ref<Button> button;
        ListenerId listener = 0;
        CancellationTokenRegistration byToken;
        CancellationTokenRegistration byDestroy;

        // Drops both registrations and the listener before completing the task, so code resumed by
        // it finds nothing of this wait left on the button. The Ref may be empty by then, hence
        // the check.
        void Finish(bool clicked) {
            byToken.Dispose();
            byDestroy.Dispose();
            if (Button* b = button.get())
                b->_onClick.Remove(listener);
            if (clicked)
                source.TrySetResult();
            else
                source.TrySetCanceled();
        }
    };
    auto pending = std::make_shared<Pending>();
    pending->button = Ref<Button>(this);
    Task<> task = pending->source.GetTask();
    pending->listener = _onClick.Add([pending] { pending->Finish(true); });
    // The cancellation callbacks hold the wait too, so it ends even when someone clears the listeners.
    auto cancel = [pending] { pending->Finish(false); };
    pending->byDestroy = GetCancellationTokenOnDestroy().Register(cancel);
    // If the destroy registration already ran cancel, Finish is over and nothing would dispose a
    // registration made now.
    if (!task.IsCompleted())
        pending->byToken = token.Register(cancel);
    return task;
}

}  // namespace engine
