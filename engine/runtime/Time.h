/*
 * Forwards each call to whatever engine Engine::Current() returns at that moment, so no clock
 * state is kept here and readings follow a change of the current engine.
 */
#pragma once
// Static clocks of the current engine.
#include "engine/runtime/Engine.h"

namespace engine {

class Time {
public:
    static float time() { return Engine::Current().time(); }
    static double timeAsDouble() { return Engine::Current().timeAsDouble(); }
    static float deltaTime() { return Engine::Current().deltaTime(); }
    static float unscaledTime() { return Engine::Current().unscaledTime(); }
    static float unscaledDeltaTime() { return Engine::Current().unscaledDeltaTime(); }
    // Reads the same engine clock as unscaledTime.
    static float realtimeSinceStartup() { return Engine::Current().unscaledTime(); }
    static float fixedDeltaTime() { return Engine::Current().fixedDeltaTime(); }
    static float fixedTime() { return Engine::Current().fixedTime(); }
    static float timeScale() { return Engine::Current().timeScale(); }
    // Changes the scale for the whole engine, not for the caller alone.
    static void SetTimeScale(float scale) { Engine::Current().SetTimeScale(scale); }
    static int frameCount() { return Engine::Current().frameCount(); }
    static std::chrono::system_clock::time_point UtcNow() { return Engine::Current().UtcNow(); }
};

}  // namespace engine
