/*
 * Reads the shared save on every call, so outside changes show at once; a negative value is
 * replaced only in the result, not in the save.
 */
#include "upgrades/grades/SavedLevel.h"

#include <string>

#include "engine/core/Log.h"

namespace zorez::upgrades {

int SavedLevel::Get() const {
    const int value = _levelSave->Value;
    if (value >= 0) return value;
    if (!_warned) {
        // Set from a const method, hence mutable; it limits the warning to one per SavedLevel.
        _warned = true;
        engine::Log::Warning("LevelSave: saved level " + std::to_string(value) + " is below 0; it reads as level 0");
    }
    return 0;
}

}  // namespace zorez::upgrades
