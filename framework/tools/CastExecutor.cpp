/*
 * Keeps a list of blocked classes for Accepts to check commands against, and searches the active
 * runs by class. Matching uses the dynamic type exactly, so blocking a base class does not block
 * classes derived from it.
 */
#include "framework/tools/CastExecutor.h"

#include <algorithm>

namespace zorez::cast_execution {

bool CastExecutor::Accepts(const BaseRoutine& command) const {
    return std::find(_immunityTypes.begin(), _immunityTypes.end(), std::type_index(typeid(command))) ==
           _immunityTypes.end();
}

bool CastExecutor::CommandByType(std::type_index type, std::shared_ptr<BaseRoutine>& found) const {
    for (const auto& [command, run] : Active()) {
        if (std::type_index(typeid(*command)) == type) {
            found = run.command;
            return true;
        }
    }
    // A miss also clears the caller's pointer, so no earlier result remains in it.
    found = nullptr;
    return false;
}

void CastExecutor::AddImmunityType(std::type_index type) {
    if (std::find(_immunityTypes.begin(), _immunityTypes.end(), type) != _immunityTypes.end())
        return;
    // This shared pointer keeps the command alive while Stop works on it.
    std::shared_ptr<BaseRoutine> running;
    if (CommandByType(type, running))
        Stop(running);
    _immunityTypes.push_back(type);
}

void CastExecutor::RemoveImmunityType(std::type_index type) {
    auto it = std::find(_immunityTypes.begin(), _immunityTypes.end(), type);
    if (it != _immunityTypes.end())
        _immunityTypes.erase(it);
}

}  // namespace zorez::cast_execution
