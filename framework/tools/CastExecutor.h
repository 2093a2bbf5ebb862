#pragma once
// A routine executor that refuses commands of blocked classes (its immunity
// types, compared by exact class) and can find a running command by class.
#include <typeindex>
#include <vector>

#include "framework/tools/RoutineExecutor.h"

namespace zorez::cast_execution {

class CastExecutor : public engine::ComponentOf<CastExecutor, RoutineExecutor> {
public:
    // The first running command of exactly that class.
    bool CommandByType(std::type_index type, std::shared_ptr<BaseRoutine>& found) const;
    bool CommandByType(const BaseRoutine& command, std::shared_ptr<BaseRoutine>& found) const {
        return CommandByType(typeid(command), found);
    }

    // Blocks a class, first stopping its first running command.
    void AddImmunityType(std::type_index type);
    void RemoveImmunityType(std::type_index type);
    void ClearImmunityTypes() { _immunityTypes.clear(); }
    template <class T>
    void AddImmunityType() {
        AddImmunityType(typeid(T));
    }
    template <class T>
    void RemoveImmunityType() {
        RemoveImmunityType(typeid(T));
    }

protected:
    bool Accepts(const BaseRoutine& command) const override;

private:
    std::vector<std::type_index> _immunityTypes;
};

}  // namespace zorez::cast_execution
