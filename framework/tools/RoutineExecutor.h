#pragma once
// Runs command objects as routines of this component, at most one run per
// command object, and stops one command or all of them.
#include <memory>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "framework/tools/UnitRoutine.h"

namespace zorez::cast_execution {

class RoutineExecutor : public engine::ComponentOf<RoutineExecutor> {
public:
    RoutineExecutor() = default;
    // A copy runs nothing of the original's.
    RoutineExecutor(const RoutineExecutor& other) : engine::ComponentOf<RoutineExecutor>(other) {}

    // Stops a run of the same object first, then runs the command.
    virtual void Execute(const std::shared_ptr<BaseRoutine>& command);
    template <class T>
    void Execute(const std::shared_ptr<UnitRoutine<T>>& command, T unit) {
        if (!command || !Accepts(*command))
            return;
        command->SetUnit(std::move(unit));
        Run(command);
    }

    void Stop(const std::shared_ptr<BaseRoutine>& command);
    void StopAll();
    bool IsRunning(const BaseRoutine& command) const { return _active.Contains(&command); }

protected:
    struct ActiveRun {
        std::shared_ptr<BaseRoutine> command;
        engine::RoutineId routine = 0;
    };

    virtual bool Accepts(const BaseRoutine&) const { return true; }
    const engine::OrderedMap<const BaseRoutine*, ActiveRun>& Active() const { return _active; }

private:
    void Run(const std::shared_ptr<BaseRoutine>& command);
    // Removes a run that ended by itself.
    void Ended(const BaseRoutine* command);

    // A command → its managing routine.
    engine::OrderedMap<const BaseRoutine*, ActiveRun> _active;
    // A command → the routine its Execute gave.
    engine::OrderedMap<const BaseRoutine*, engine::RoutineId> _activeBase;
};

}  // namespace zorez::cast_execution
