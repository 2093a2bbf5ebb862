#pragma once
// Keyed one-in-N chances (see RandomValue): a rare event happens exactly once
// per run of questions instead of by independent rolls.
#include <string_view>

#include "engine/core/OrderedMap.h"
#include "framework/tools/RandomValue.h"

namespace zorez::random_management {

class RandomManager {
public:
    enum class RandomKey { Victim = 0, HeadOff = 1 };

    RandomManager() = delete;

    // A new key gets RandomValue(min, max, total); an existing one restarts
    // with this range and run length.
    static void Init(RandomKey key, int min, int max, int total);
    // The next answer of the key; false with a warning for a key never initialised.
    static bool IsTrue(RandomKey key);

    static std::string_view KeyName(RandomKey key);
    // Forgets every key, as at start-up.
    static void Clear() { Values().Clear(); }

private:
    static engine::OrderedMap<RandomKey, RandomValue>& Values();
};

}  // namespace zorez::random_management
