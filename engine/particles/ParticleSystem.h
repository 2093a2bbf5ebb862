#pragma once
// A particle emitter. Headless it simulates no particles of its own: it keeps
// its play state on the game clock, records every call made on it, keeps the
// particles emitted by hand (with their custom data streams), and stops by
// itself once its authored duration has passed (non-looping) and its particles'
// lifetime after that. When it stops, its stop action runs: nothing,
// deactivate the object, destroy it, or raise Stopped.
//
// Authored fields: "duration", "looping", "playOnAwake", "startLifetime",
// "startSizeMultiplier", "stopAction" ("None", "Disable", "Destroy",
// "Callback"), "tilesX", "tilesY", "startFrame".
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"
#include "engine/scene/Component.h"

namespace engine {

enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
enum class ParticleSystemCustomData { Custom1, Custom2 };

// What Emit overrides; an unset value keeps the system's own.
struct ParticleEmitParams {
    std::optional<Vector3> position;
    std::optional<Vector3> startSize3D;
    std::optional<Color> startColor;
    bool applyShapeToPosition = false;
};

struct Particle {
    Vector3 position;
    Vector3 startSize = Vector3::One();
    Color startColor = Color::White();
    double dies = 0.0;
    Vector4 custom1;
    Vector4 custom2;
};

struct ParticleSystemCall {
    enum class Kind { Play, Stop, Clear, Emit };
    Kind kind;
    double time = 0.0;
    bool withChildren = false;
    ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting;
    ParticleEmitParams emit;
    int count = 0;
};

// The sprite-sheet animation of the particles: tiles across and down and the
// start frame as a fraction of the sheet (0 to 1).
struct ParticleTextureSheet {
    int tilesX = 1;
    int tilesY = 1;
    float startFrame = 0.f;
};

class ParticleSystem : public ComponentOf<ParticleSystem> {
public:
    float duration = 5.f;
    bool looping = false;
    bool playOnAwake = true;
    // How long a particle lives, and so how long the system plays on after emission ends.
    float startLifetime = 0.f;
    float startSizeMultiplier = 1.f;
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    ParticleTextureSheet textureSheet;

    // Starts from the beginning unless it already plays; with children, every
    // particle system below on an active object does the same.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    // Removes the live particles.
    void Clear(bool withChildren = true);
    void Emit(const ParticleEmitParams& params, int count);

    bool isPlaying() const { return _playing; }
    bool isEmitting() const { return _playing && _emitting; }
    bool isStopped() const { return !_playing; }
    // Game time since the last play.
    float time() const { return static_cast<float>(_elapsed); }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& Particles() const { return _particles; }

    // Copies a custom stream of every live particle into out; gives the count.
    int GetCustomParticleData(std::vector<Vector4>& out, ParticleSystemCustomData stream) const;
    // Writes a custom stream of the live particles, as far as data reaches.
    void SetCustomParticleData(const std::vector<Vector4>& data, ParticleSystemCustomData stream);

    // Raised when the system stops with the stop action Callback.
    Event<> Stopped;

    const std::vector<ParticleSystemCall>& Calls() const { return _calls; }
    int CountCalls(ParticleSystemCall::Kind kind) const;
    void ClearCalls() { _calls.clear(); }

    void Deserialize(SceneReader& reader) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static double Now();
    std::vector<ParticleSystem*> Systems(bool withChildren);
    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior behavior);
    void Finish();

    bool _playing = false;
    bool _emitting = false;
    double _elapsed = 0.0;
    // Game time since emission ended.
    double _sinceEmissionEnd = 0.0;
    std::vector<Particle> _particles;
    std::vector<ParticleSystemCall> _calls;
};

}  // namespace engine
