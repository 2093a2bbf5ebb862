/*
 * Plays queued lines one after another through a single coroutine. Enqueue starts it when a line
 * arrives in an empty queue, and ShowDialogues works until the queue is empty, so lines added
 * meanwhile are picked up by the same run.
 */
#include "guidance/dialogue/DialogController.h"

#include "engine/async/Awaiters.h"

namespace zorez::dialogue {

DialogController::DialogController(views::hud::DialogView& dialogView, const HelpersVisualLibrary& helpersVisualLibrary)
    : _dialogView(&dialogView), _helpersVisualLibrary(&helpersVisualLibrary) {
    dialogView.Initialize();
}

std::optional<engine::Task<>> DialogController::Enqueue(std::string text, HelperId helperId, float indent) {
    _dialogueStack.push_back(DialogueData{std::move(text), helperId, indent});
    // A line stays queued until it has been hidden, so a size of 1 after the push means nothing
    // was waiting or showing; a second line makes it 2 and starts no run.
    if (_dialogueStack.size() != 1) return std::nullopt;
    // Passing a shared pointer keeps the controller alive while the run is suspended; a shared_ptr
    // must already own it.
    return ShowDialogues(shared_from_this(), _cancellationTokenSource.Token());
}

engine::Task<> DialogController::ShowTextAsync(std::string text, HelperId helperId, float indent) {
    std::optional<engine::Task<>> run = Enqueue(std::move(text), helperId, indent);
    if (run) co_await std::move(*run);
}

void DialogController::ShowText(std::string text, HelperId helperId, float indent) {
    if (std::optional<engine::Task<>> run = Enqueue(std::move(text), helperId, indent)) engine::Forget(std::move(*run));
}

engine::Task<> DialogController::ShowDialogues(std::shared_ptr<DialogController> self, engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    engine::Ref<views::hud::DialogView> view = self->_dialogView;
    if (view) view->Show();
    while (!self->_dialogueStack.empty()) {
        const DialogueData line = self->_dialogueStack.front();
        if (!view) throw engine::OperationCanceledException();
        view->Shake();
        co_await view->ShowText(line.Text, self->_helpersVisualLibrary->GetIcon(line.Id), line.Indent, token);
        engine::Button* close = view ? view->CloseButton() : nullptr;
        if (close == nullptr) throw engine::OperationCanceledException();
        co_await close->OnClickAsync(token);
        // The view can go away during any wait, so it is tested again after each one before use.
        if (!view) throw engine::OperationCanceledException();
        co_await view->HideText(token);
        self->_dialogueStack.pop_front();
    }
    if (view) view->HideAnimated();
    // The queue is empty by now, so a listener that queues a line starts a new run.
    if (self->EventDialogueClosed.HasListeners()) self->EventDialogueClosed.Invoke();
}

void DialogController::Dispose() { _cancellationTokenSource.Cancel(); }

}  // namespace zorez::dialogue
