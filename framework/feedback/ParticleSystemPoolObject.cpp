/*
 * Ties the active time of a pooled effect to its particle system. Awake subscribes to the system's
 * Stopped event, OnEnable starts it, and the event leads to ReturnToPool, which deactivates the
 * object. Stop only ends emission, so an effect that is stopped early leaves by the same event.
 */
#include "framework/feedback/ParticleSystemPoolObject.h"

#include "engine/async/Awaiters.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"

namespace zorez::effects {

void ParticleSystemPoolObject::Awake() {
    if (!_particleSystem)
        _particleSystem = engine::Ref<engine::ParticleSystem>(GetComponent<engine::ParticleSystem>());
    engine::ParticleSystem* system = _particleSystem.get();
    if (system == nullptr)
        return;
    system->stopAction = engine::ParticleSystemStopAction::Callback;
    // The listener holds a Ref and resolves it when called, so a component that is gone by then is
    // skipped.
    _stoppedListener = system->Stopped.Add([self = engine::Ref<ParticleSystemPoolObject>(this)] {
        if (ParticleSystemPoolObject* p = self.get())
            p->ReturnToPool();
    });
}

void ParticleSystemPoolObject::OnEnable() {
    if (engine::ParticleSystem* system = _particleSystem.get())
        system->Play(true);
}

void ParticleSystemPoolObject::OnDestroy() {
    if (engine::ParticleSystem* system = _particleSystem.get())
        system->Stopped.Remove(_stoppedListener);
}

void ParticleSystemPoolObject::ReturnToPool() {
    engine::GameObject* g = gameObject();
    // An object that is already inactive is left alone, so a repeated call does nothing.
    if (IsAlive() && g != nullptr && g->activeSelf())
        g->SetActive(false);
}

void ParticleSystemPoolObject::Stop() {
    if (engine::ParticleSystem* system = _particleSystem.get())
        system->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
}

void ParticleSystemPoolObject::Stop(float delay) {
    StartRoutine([this, delay](engine::CancellationToken token) -> engine::Task<> {
        // Keeps the component alive while the routine waits.
        auto self = engine::SharedFrom(this);
        co_await engine::Delay(delay, token);
        Stop();
    });
}

void ParticleSystemPoolObject::OnCloned(const engine::CloneMap& map) {
    _particleSystem = map.Remap(_particleSystem);
    // The copied id belongs to the source's subscription; the clone gets its own in Awake.
    _stoppedListener = 0;
}

}  // namespace zorez::effects
