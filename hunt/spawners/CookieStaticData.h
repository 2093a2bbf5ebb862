#pragma once
// The cookie spawner's batches: how many cookies, how many alive at most, the
// wall-clock cooldown between batches and the pause between throws.
#include <cstdint>
#include <memory>

#include "core/data/DataReader.h"
#include "core/saves/GiverId.h"

namespace zorez::spawners {

// A data file: { "maxCount": 20, "maxVisibleCount": 10, "cooldownMinutes": 180,
// "spawnInterval": 1.5, "giverId": kind }; every field but "giverId" may be left out.
class CookieStaticData {
public:
    static std::shared_ptr<CookieStaticData> FromData(const data::DataReader& reader);

    std::int32_t MaxCount() const { return _maxCount; }
    std::int32_t MaxVisibleCount() const { return _maxVisibleCount; }
    // Minutes of wall-clock time from the last throw of a batch to the next batch.
    float CooldownMinutes() const { return _cooldownMinutes; }
    // Seconds of game time after each throw attempt.
    float SpawnInterval() const { return _spawnInterval; }
    givers::GiverId GiverId() const { return _giverId; }

    std::int32_t _maxCount = 20;
    std::int32_t _maxVisibleCount = 10;
    float _cooldownMinutes = 180.f;
    float _spawnInterval = 1.5f;
    givers::GiverId _giverId = givers::GiverId::Cookie;
};

}  // namespace zorez::spawners
