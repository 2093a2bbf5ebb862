#pragma once
// On every effect template: plays its particle system (with children) from
// the start when enabled and deactivates its object, returning it to its
// pool, once the system has stopped.
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace zorez::effects {

class ParticleSystemPoolObject : public engine::ComponentOf<ParticleSystemPoolObject> {
public:
    engine::ParticleSystem* particleSystem() const { return _particleSystem.get(); }
    // Stops emission of the system and its children; live particles finish.
    void Stop();
    // The same after delay seconds of game time (cancelled when disabled).
    void Stop(float delay);

    void OnCloned(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ReturnToPool();

    engine::Ref<engine::ParticleSystem> _particleSystem;
    engine::ListenerId _stoppedListener = 0;
};

}  // namespace zorez::effects
