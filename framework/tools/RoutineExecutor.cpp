/*
 * Runs each command through two routines: an inner one that executes it and a managing one that
 * waits for the end and clears the bookkeeping. Both maps are keyed by the command's address,
 * which the shared pointer in the active entry keeps valid. A run leaves the maps through Ended,
 * Stop or StopAll.
 */
#include "framework/tools/RoutineExecutor.h"

#include "engine/async/TaskCombinators.h"
#include "engine/async/TaskCompletionSource.h"

namespace zorez::cast_execution {

void RoutineExecutor::Execute(const std::shared_ptr<BaseRoutine>& command) {
    if (!command || !Accepts(*command))
        return;
    Run(command);
}

void RoutineExecutor::Run(const std::shared_ptr<BaseRoutine>& command) {
    Stop(command);
    const BaseRoutine* key = command.get();
    // Entered before the routine starts, with 0 in place of its id, because a command may finish
    // inside StartRoutine and Ended must then find the entry to remove.
    _active.Set(key, ActiveRun{command, 0});
    const engine::RoutineId managing =
        StartRoutine([this, command, key](engine::CancellationToken token) -> engine::Task<> {
            auto self = engine::SharedFrom(this);
            engine::TaskCompletionSource<> ended;
            const engine::RoutineId inner = StartRoutine(
                [command, ended](engine::CancellationToken commandToken) mutable -> engine::Task<> {
                    try {
                        co_await command->Execute(commandToken);
                    } catch (...) {
                        // Completing on failure too releases the managing routine, so a command
                        // that throws still leaves the maps.
                        ended.TrySetResult();
                        throw;
                    }
                    ended.TrySetResult();
                });
            _activeBase.Set(key, inner);
            if (!ended.IsCompleted())
                co_await engine::WithCancellation(ended.GetTask(), token);
            Ended(key);
        });
    // A command that ended inside the call has already left the maps.
    if (ActiveRun* run = _active.Find(key); run && run->command == command)
        run->routine = managing;
}

void RoutineExecutor::Ended(const BaseRoutine* command) {
    _active.Remove(command);
    _activeBase.Remove(command);
}

void RoutineExecutor::Stop(const std::shared_ptr<BaseRoutine>& command) {
    if (!command)
        return;
    const BaseRoutine* key = command.get();
    ActiveRun* run = _active.Find(key);
    if (run == nullptr)
        return;
    // Copied before the command's own Stop runs, since that code could change the map and leave
    // the pointer dangling.
    const engine::RoutineId managing = run->routine;
    command->Stop();
    StopRoutine(managing);
    engine::RoutineId inner = 0;
    if (_activeBase.TryGetValue(key, inner))
        StopRoutine(inner);
    _active.Remove(key);
    _activeBase.Remove(key);
}

void RoutineExecutor::StopAll() {
    // Works on copies with the maps already cleared, so a command's Stop that calls back into this
    // executor cannot disturb the loops.
    const auto runs = _active.Values();
    const auto inner = _activeBase.Values();
    _active.Clear();
    _activeBase.Clear();
    for (const auto& run : runs) {
        run.command->Stop();
        StopRoutine(run.routine);
    }
    for (engine::RoutineId id : inner)
        StopRoutine(id);
}

}  // namespace zorez::cast_execution
