/*
 * Runs a play state machine on the game clock beside a list of hand-emitted particles. Play, Stop
 * and Clear log the call on the system they were made on, then act on that system or on all those
 * Systems returns. Update drops expired particles, ends emission once the duration is over, and
 * calls Finish when the trailing lifetime has passed and no particle is left. Finish is the one
 * place where the stop action runs.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>

#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"

namespace engine {

double ParticleSystem::Now() {
    Engine* e = Engine::TryCurrent();
    return e ? e->timeAsDouble() : 0.0;
}

std::vector<ParticleSystem*> ParticleSystem::Systems(bool withChildren) {
    if (!withChildren || !gameObject())
        return {this};
    return gameObject()->GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::Play(bool withChildren) {
    // Logged before the state checks, so a Play that changes nothing still counts. Children are
    // started through PlaySelf and get no log entry of their own.
    ParticleSystemCall call{ParticleSystemCall::Kind::Play, Now()};
    call.withChildren = withChildren;
    _calls.push_back(call);
    for (ParticleSystem* s : Systems(withChildren))
        s->PlaySelf();
}

void ParticleSystem::PlaySelf() {
    // A system that has stopped emitting but still plays passes this check and restarts from zero,
    // keeping the particles it has.
    if (!isActiveAndEnabled() || isEmitting())
        return;
    _playing = true;
    _emitting = true;
    _elapsed = 0.0;
    _sinceEmissionEnd = 0.0;
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ParticleSystemCall call{ParticleSystemCall::Kind::Stop, Now()};
    call.withChildren = withChildren;
    call.stopBehavior = behavior;
    _calls.push_back(call);
    for (ParticleSystem* s : Systems(withChildren))
        s->StopSelf(behavior);
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
    // Stopping a system that is already stopped must not run its stop action a second time.
    if (!_playing)
        return;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
        _particles.clear();
        Finish();
        return;
    }
    // A repeated StopEmitting leaves the countdown alone; resetting it would put off the finish.
    if (_emitting) {
        _emitting = false;
        _sinceEmissionEnd = 0.0;
    }
}

void ParticleSystem::Clear(bool withChildren) {
    ParticleSystemCall call{ParticleSystemCall::Kind::Clear, Now()};
    call.withChildren = withChildren;
    _calls.push_back(call);
    for (ParticleSystem* s : Systems(withChildren))
        s->_particles.clear();
}

void ParticleSystem::Emit(const ParticleEmitParams& params, int count) {
    ParticleSystemCall call{ParticleSystemCall::Kind::Emit, Now()};
    call.emit = params;
    call.count = count;
    _calls.push_back(call);
    const Vector3 origin = transform() ? transform()->position() : Vector3::Zero();
    // Emission does not depend on the play state, and a count of zero or less adds no particle
    // though the call is logged.
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.position = params.position.value_or(origin);
        p.startSize = params.startSize3D.value_or(Vector3::One() * startSizeMultiplier);
        p.startColor = params.startColor.value_or(Color::White());
        p.dies = call.time + startLifetime;
        _particles.push_back(p);
    }
}

int ParticleSystem::GetCustomParticleData(std::vector<Vector4>& out, ParticleSystemCustomData stream) const {
    out.clear();
    out.reserve(_particles.size());
    for (const auto& p : _particles)
        out.push_back(stream == ParticleSystemCustomData::Custom1 ? p.custom1 : p.custom2);
    return static_cast<int>(out.size());
}

void ParticleSystem::SetCustomParticleData(const std::vector<Vector4>& data,
                                           ParticleSystemCustomData stream) {
    // Data is matched by index in emission order. Update's removal of expired particles shifts
    // later indices down, so values read before an Update may no longer line up after it.
    const std::size_t n = std::min(data.size(), _particles.size());
    for (std::size_t i = 0; i < n; ++i)
        (stream == ParticleSystemCustomData::Custom1 ? _particles[i].custom1 : _particles[i].custom2) =
            data[i];
}

int ParticleSystem::CountCalls(ParticleSystemCall::Kind kind) const {
    return static_cast<int>(std::count_if(_calls.begin(), _calls.end(),
                                          [kind](const ParticleSystemCall& c) { return c.kind == kind; }));
}

void ParticleSystem::OnEnable() {
    if (playOnAwake)
        PlaySelf();
}

// Disabling drops the state and the particles without going through Finish, so no stop action
// runs.
void ParticleSystem::OnDisable() {
    _playing = false;
    _emitting = false;
    _particles.clear();
}

void ParticleSystem::Update() {
    // Expiry comes before the play check so that particles emitted by hand on a stopped system
    // still die.
    const double now = Now();
    // A particle lives at least through the frame it was emitted in.
    std::erase_if(_particles, [now](const Particle& p) { return p.dies < now; });
    if (!_playing)
        return;
    Engine* e = Engine::TryCurrent();
    const double dt = e ? e->deltaTime() : 0.0;
    _elapsed += dt;
    if (_emitting) {
        if (looping || _elapsed < duration)
            return;
        _emitting = false;
        // Carries over the part of the frame after the end: with duration 5 and _elapsed 5.02,
        // 0.02 has already passed. With a zero lifetime the check below can then finish the system
        // in this same frame.
        _sinceEmissionEnd = _elapsed - duration;
    } else {
        _sinceEmissionEnd += dt;
    }
    // Both conditions matter: particles emitted by hand late in the run can outlive the countdown,
    // and the system waits for them.
    if (_sinceEmissionEnd >= startLifetime && _particles.empty())
        Finish();
}

void ParticleSystem::Finish() {
    // The flags are cleared before the action so that a Stopped listener sees a stopped system and
    // can call Play on it again.
    _playing = false;
    _emitting = false;
    switch (stopAction) {
        case ParticleSystemStopAction::None:
            break;
        case ParticleSystemStopAction::Disable:
            if (GameObject* g = gameObject(); g && g->activeSelf())
                g->SetActive(false);
            break;
        case ParticleSystemStopAction::Destroy:
            if (GameObject* g = gameObject())
                Engine::Current().Destroy(g);
            break;
        case ParticleSystemStopAction::Callback:
            if (Stopped.HasListeners())
                Stopped.Invoke();
            break;
    }
}

void ParticleSystem::Deserialize(SceneReader& reader) {
    // The current value serves as the default, and a negative one becomes 0, which ends emission
    // of a non-looping system at its first Update.
    duration = std::max(0.f, reader.Float("duration", duration));
    looping = reader.Bool("looping", looping);
    playOnAwake = reader.Bool("playOnAwake", playOnAwake);
    startLifetime = std::max(0.f, reader.Float("startLifetime", startLifetime));
    startSizeMultiplier = reader.Float("startSizeMultiplier", startSizeMultiplier);
    // An unknown name is reported and leaves stopAction as it was.
    if (reader.Has("stopAction")) {
        const std::string action = reader.String("stopAction");
        if (action == "None")
            stopAction = ParticleSystemStopAction::None;
        else if (action == "Disable")
            stopAction = ParticleSystemStopAction::Disable;
        else if (action == "Destroy")
            stopAction = ParticleSystemStopAction::Destroy;
        else if (action == "Callback")
            stopAction = ParticleSystemStopAction::Callback;
        else
            reader.Error("stopAction", "must be None, Disable, Destroy or Callback");
    }
    textureSheet.tilesX = reader.Int("tilesX", textureSheet.tilesX);
    textureSheet.tilesY = reader.Int("tilesY", textureSheet.tilesY);
    // One error is reported, naming tilesX first when both are too small, and both counts are
    // raised to at least 1.
    if (textureSheet.tilesX < 1 || textureSheet.tilesY < 1) {
        reader.Error(textureSheet.tilesX < 1 ? "tilesX" : "tilesY", "must be 1 or more");
        textureSheet.tilesX = std::max(1, textureSheet.tilesX);
        textureSheet.tilesY = std::max(1, textureSheet.tilesY);
    }
    textureSheet.startFrame = reader.Float("startFrame", textureSheet.startFrame);
}

}  // namespace engine
