#pragma once
// The boss kinds of an island and the cooldown of each from a kill to its return.
#include <memory>
#include <vector>

#include "core/data/DataReader.h"
#include "core/saves/GiverId.h"
#include "engine/core/OrderedMap.h"

namespace zorez::spawners {

class SpawnData {
public:
    // Seconds from a kill to the boss's return.
    float CooldownSeconds() const { return _cooldownSeconds; }

    float _cooldownSeconds = 5400.f;
};

// A data file: { "spawnData": { "Boss1": { "cooldownSeconds": 5400 }, ... } }.
class BossesStaticData {
public:
    static std::shared_ptr<BossesStaticData> FromData(const data::DataReader& reader);

    const SpawnData* GetSpawnData(givers::GiverId id) const { return _spawnData.Find(id); }
    // Exactly the giver kinds that count as bosses.
    std::vector<givers::GiverId> Ids() const { return _spawnData.Keys(); }

    engine::OrderedMap<givers::GiverId, SpawnData> _spawnData;
};

}  // namespace zorez::spawners
