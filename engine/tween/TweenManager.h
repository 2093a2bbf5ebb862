#pragma once
// Placeholder until the tween module lands: the frame loop steps it.
namespace engine {

class TweenManager {
public:
    void Update(float deltaTime, float unscaledDeltaTime);
    // Kills every running tween, optionally completing it.
    void KillAll(bool complete = false);
};

}  // namespace engine
