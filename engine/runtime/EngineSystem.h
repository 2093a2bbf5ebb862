#pragma once
// A per-engine system the frame loop steps after the frame waits and before
// the tweens (navigation agents walk and move their transforms there). Made
// by Engine::System<T>() on first use, in the order of first use, and
// released after every scene has been torn down.
namespace engine {

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Runs once per frame with the frame's scaled delta.
    virtual void Step(float deltaTime) = 0;
};

}  // namespace engine
