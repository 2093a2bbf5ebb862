/*
 * Runs an attack as three awaited steps, chase, turn and strike, the last supplied by the derived
 * state. The range and angle tests read current positions at each call, so a moving player can
 * change the outcome between steps. Cancellation is passed down through the token to each step.
 * Turning and damage are helpers that derived states call at their own moments.
 */
#include "hunt/givers/states/GiverAttackPlayerState.h"

#include <algorithm>
#include <cmath>

#include "engine/async/Awaiters.h"
#include "engine/haptics/Haptics.h"
#include "engine/runtime/Time.h"
#include "framework/feedback/SoundManager.h"
#include "hunt/givers/SpawnPoint.h"
#include "hunt/health/IDamageAble.h"

namespace zorez::givers {

namespace {

constexpr float kDegreesToRadians = 3.14159265f / 180.f;

// Turns from toward to by at most maxRadians, keeping from's length.
engine::Vector3 RotateTowards(engine::Vector3 from, engine::Vector3 to, float maxRadians) {
    const float length = from.Magnitude();
    const engine::Vector3 a = from.Normalized();
    const engine::Vector3 b = to.Normalized();
    // With no length or no target direction there is nothing to turn toward; a player straight
    // above the giver gives such a zero target.
    if (length <= 1e-5f || b.SqrMagnitude() == 0.f)
        return from;
    // Rounding can push the dot product of two unit vectors just past 1, where acos would return
    // NaN.
    const float angle = std::acos(std::clamp(engine::Vector3::Dot(a, b), -1.f, 1.f));
    if (angle <= maxRadians)
        return b * length;
    engine::Vector3 axis = engine::Vector3::Cross(a, b);
    // Exactly opposite vectors have a zero cross product and so no axis; up makes the half turn
    // horizontal.
    if (axis.SqrMagnitude() < 1e-12f)
        axis = engine::Vector3::Up();
    axis = axis.Normalized();
    // Rodrigues' rotation of a about the axis by maxRadians.
    const float c = std::cos(maxRadians);
    const float s = std::sin(maxRadians);
    const engine::Vector3 turned =
        a * c + engine::Vector3::Cross(axis, a) * s + axis * (engine::Vector3::Dot(axis, a) * (1.f - c));
    return turned.Normalized() * length;
}

}  // namespace

engine::Task<> GiverAttackPlayerState::Execute(engine::CancellationToken cancellationToken) {
    cancellationToken.ThrowIfCancellationRequested();
    if (!IsPlayerInSpawnPointRange() || !IsInSeeRange())
        co_return;
    co_await MoveToPlayer(cancellationToken);
    co_await RotateToPlayer(cancellationToken);
    co_await AttackPlayer(cancellationToken);
}

bool GiverAttackPlayerState::IsInRange(float range) const {
    // Both sides are squared, so the range must not be negative.
    return engine::Vector3::SqrDistance(Giver().Position(), Player().Position()) <= range * range;
}

bool GiverAttackPlayerState::IsInAngle(engine::Vector3 direction, float angle) const {
    const engine::Vector3 toPlayer = (Player().Position() - Giver().Position()).Normalized();
    // The angle is the full width of the cone: 60 allows 30 degrees to either side.
    return engine::Vector3::Angle(direction, toPlayer) <= angle * 0.5f;
}

bool GiverAttackPlayerState::IsPlayerInSpawnPointRange() const {
    const SpawnPoint& home = *Giver().SpawnPoint();
    return engine::Vector3::SqrDistance(Player().Position(), home.Position()) <= home.Range() * home.Range();
}

engine::Task<> GiverAttackPlayerState::MoveToPlayer(engine::CancellationToken token) {
    View().SetRunState(true);
    // Leaving the home area ends the chase but not the attack: Execute still goes on to turn and
    // strike, so the strike needs its own range test.
    while (!IsInAttackRange() && IsPlayerInSpawnPointRange()) {
        token.ThrowIfCancellationRequested();
        // The walk isn't awaited, because the player keeps moving; a new target is issued every
        // 0.2 s instead.
        engine::Forget(View().GoToPoint(Player().Position(), token));
        co_await engine::Delay(ChaseInterval, token);
    }
    View().SetRunState(false);
}

engine::Task<> GiverAttackPlayerState::RotateToPlayer(engine::CancellationToken token) {
    while (!IsInAttackAngle()) {
        token.ThrowIfCancellationRequested();
        MakeFrameRotation();
        co_await engine::Yield(token);
    }
}

void GiverAttackPlayerState::MakeFrameRotation() {
    const engine::Vector3 v = (Player().Position() - Giver().Position()).Normalized();
    // Dropping the height and normalizing again keeps the giver upright while it turns.
    const engine::Vector3 flat = engine::Vector3(v.x, 0.f, v.z).Normalized();
    // RotationSpeed is in degrees per second: 180 at a frame of 0.02 s allows 3.6 degrees, about
    // 0.063 radians.
    const float maxRadians = AttackData().RotationSpeed() * kDegreesToRadians * engine::Time::deltaTime();
    View().SetForward(RotateTowards(View().Direction(), flat, maxRadians));
}

bool GiverAttackPlayerState::TryMakePlayerDamage() {
    if (!IsInDamageRange() || !IsInDamageAngle())
        return false;
    MakePlayerDamage();
    return true;
}

void GiverAttackPlayerState::MakePlayerDamage() {
    // The giver is passed along with the damage as its source.
    Player().HealthController().Damage(AttackData().Damage(), Unit());
    engine::Haptics::Warning();
    sound::SoundManager::Play(sound::SoundType::PlayerDamage, 1.f, 1.f);
}

}  // namespace zorez::givers
