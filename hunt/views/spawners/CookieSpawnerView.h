#pragma once
// The cookie spawner in the scene: it throws a pooled flying cookie from its
// animation point onto a point of its landing area snapped to the mesh, and
// shows the refill timer on a panel that pops in and out.
//
// Authored fields: "_timerContainer", "_timerText", "_spawnPoint",
// "_animationPoint", "_animator", "_fallAnimation" (object paths),
// "_flyDuration" (1.5), "_spawnDelay" (0.5).
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "framework/feedback/CurrencyAnimation.h"
#include "hunt/givers/SpawnPoint.h"
#include "hunt/spawners/ICookieSpawnerView.h"

namespace zorez::views::spawners {

class CookieSpawnerView : public engine::ComponentOf<CookieSpawnerView>,
                          public zorez::spawners::ICookieSpawnerView {
public:
    static constexpr const char* Spawn = "Spawn";
    static constexpr int FallAnimationPoolSize = 5;
    static constexpr float TimerPopDuration = 0.5f;

    engine::Vector3 Position() const override;
    float Range() const override;
    engine::Vector3 GetAnimationPoint() const;

    engine::Task<engine::Vector3> PlaySpawnAnimation(engine::CancellationToken token) override;
    void UpdateTimer(std::chrono::seconds left) override;
    void SetTimerActive(bool active) override;
    // Pre-creates the flying cookies.
    void Initialize() override;

    // "hh:mm:ss" from an hour on, else "mm:ss".
    static std::string TimerText(std::chrono::seconds left);

    void SetParts(engine::Transform* timerContainer, engine::Text* timerText,
                  zorez::givers::SpawnPoint* spawnPoint, engine::Transform* animationPoint,
                  engine::Animator* animator, animations::CurrencyAnimation* fallAnimation);

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Vector3 GetSpawnPoint() const;

    engine::Ref<engine::Transform> _timerContainer;
    engine::Ref<engine::Text> _timerText;
    engine::Ref<zorez::givers::SpawnPoint> _spawnPoint;
    engine::Ref<engine::Transform> _animationPoint;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<animations::CurrencyAnimation> _fallAnimation;
    float _flyDuration = 1.5f;
    float _spawnDelay = 0.5f;
};

}  // namespace zorez::views::spawners
