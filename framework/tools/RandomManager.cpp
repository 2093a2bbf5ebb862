/*
 * Keeps one RandomValue per key in a static map shared by all callers. Init creates or restarts a
 * key's run, and IsTrue advances it by one question.
 */
#include "framework/tools/RandomManager.h"

#include "engine/core/Log.h"

namespace zorez::random_management {

engine::OrderedMap<RandomManager::RandomKey, RandomValue>& RandomManager::Values() {
    // Built on first use, so callers do not depend on the order of static initialisation.
    static engine::OrderedMap<RandomKey, RandomValue> values;
    return values;
}

void RandomManager::Init(RandomKey key, int min, int max, int total) {
    if (RandomValue* existing = Values().Find(key)) {
        existing->Reinitialize(min, max, total);
        return;
    }
    Values().Add(key, RandomValue(min, max, total));
}

bool RandomManager::IsTrue(RandomKey key) {
    RandomValue* value = Values().Find(key);
    if (value == nullptr) {
        engine::Log::WarningF("No key {} in RandomManager", KeyName(key));
        return false;
    }
    return value->Get();
}

std::string_view RandomManager::KeyName(RandomKey key) {
    switch (key) {
        case RandomKey::Victim:
            return "Victim";
        case RandomKey::HeadOff:
            return "HeadOff";
    }
    // Reached only by a value cast from outside the enumeration.
    return "Unknown";
}

}  // namespace zorez::random_management
