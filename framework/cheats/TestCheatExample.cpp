/*
 * Registers two actions under its own pointer when enabled and removes them when disabled. The
 * pairing matters: enabling again without the removal would be a duplicate registration, which the
 * registry refuses.
 */
#include "framework/cheats/TestCheatExample.h"

#include "engine/core/Log.h"
#include "framework/cheats/CheatManager.h"

namespace zorez::cheats {

void TestCheatExample::OnEnable() {
    CheatManager::Register(this, std::vector<CheatActionDescription>{
                                     {"Cheat health", [] { engine::Log::Info("Cheat health"); }},
                                     {"Reset health", [] { engine::Log::Info("Reset health"); }},
                                 });
}

void TestCheatExample::OnDisable() {
    CheatManager::Unregister(this);
}

}  // namespace zorez::cheats
