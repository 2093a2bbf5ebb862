#pragma once
// The queue of the helper dialogue: the box opens for the first line, shows
// each line until the player presses the close button and closes after the
// last one. Lines queued while the box is open join the same run.
#include <deque>
#include <memory>
#include <string>

#include "core/hud/DialogView.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "guidance/dialogue/DialogueData.h"
#include "guidance/dialogue/HelpersVisualLibrary.h"

namespace zorez::dialogue {

class DialogController : public std::enable_shared_from_this<DialogController> {
public:
    // Initialises the view. The library outlives the controller; the view lives as long as the island's scene.
    DialogController(views::hud::DialogView& dialogView, const HelpersVisualLibrary& helpersVisualLibrary);
    DialogController(const DialogController&) = delete;
    DialogController& operator=(const DialogController&) = delete;

    // Queues the line. The caller whose line opens the box waits until the last
    // queued line is closed; any other caller's task ends at once.
    engine::Task<> ShowTextAsync(std::string text, HelperId helperId, float indent);
    // Queues the line without giving a task to wait for.
    void ShowText(std::string text, HelperId helperId, float indent);
    // Ends the run where it waits; lines queued later end at once, cancelled.
    void Dispose();

    std::size_t QueuedCount() const { return _dialogueStack.size(); }

    engine::Event<> EventDialogueClosed;

private:
    // The running queue's task when this line opens the box, else none.
    std::optional<engine::Task<>> Enqueue(std::string text, HelperId helperId, float indent);
    static engine::Task<> ShowDialogues(std::shared_ptr<DialogController> self, engine::CancellationToken token);

    engine::Ref<views::hud::DialogView> _dialogView;
    const HelpersVisualLibrary* _helpersVisualLibrary;
    std::deque<DialogueData> _dialogueStack;
    engine::CancellationTokenSource _cancellationTokenSource;
};

}  // namespace zorez::dialogue
