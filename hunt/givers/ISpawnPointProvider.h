#pragma once
// The spawn point of each giver kind.
#include <vector>

#include "core/saves/GiverId.h"

namespace zorez::givers {

class SpawnPoint;

class ISpawnPointProvider {
public:
    virtual ~ISpawnPointProvider() = default;
    // None, with an error logged, for a kind without one.
    virtual SpawnPoint* GetSpawnPoint(GiverId id) const = 0;
    virtual std::vector<GiverId> Keys() const = 0;
};

}  // namespace zorez::givers
