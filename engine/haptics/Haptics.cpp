/*
 * Forwards each feedback to the installed output, stamped with unscaled engine time, or 0 when no
 * engine is current.
 */
#include "engine/haptics/Haptics.h"

#include "engine/haptics/HapticsOutput.h"
#include "engine/runtime/Engine.h"

namespace engine {

void Haptics::Play(HapticType type) {
    Engine* e = Engine::TryCurrent();
    HapticsOutput::Current().Play(type, e ? e->unscaledTimeAsDouble() : 0.0);
}

}  // namespace engine
