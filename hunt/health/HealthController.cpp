/*
 * Applies hits and heals, telling the view first and the listeners after it. Damage stores the
 * direction and the attacker before it raises its events, so listeners can read them. A hit that
 * is survived starts a detached wait that ends in Heal; the next such hit, Dispose or the
 * destructor cancels it.
 */
#include "hunt/health/HealthController.h"

#include <algorithm>

#include "engine/async/Awaiters.h"

namespace zorez::health {

namespace {
// Below this squared length two points count as one.
constexpr float kSamePointSqr = 9.99999944e-11f;
}  // namespace

HealthController::HealthController(std::shared_ptr<IHealthView> view, float regenerationDelay)
    : _view(std::move(view)), _regenerationDelay(regenerationDelay) {}

HealthController::~HealthController() {
    CancelRegeneration();
}

void HealthController::SetMaxHealth(std::int32_t maxHealth) {
    _maxHealth = maxHealth;
    _health = maxHealth;
}

bool HealthController::Damage(std::int32_t damage, std::shared_ptr<interfaces::IGetPosition> attacker) {
    // Empty when no shared_ptr owns the object, and then nothing keeps it alive through the
    // listeners.
    const std::shared_ptr<HealthController> keepAlive = weak_from_this().lock();
    const engine::Vector3 viewPosition = _view ? _view->Position() : engine::Vector3::Zero();
    // Points from the attacker to the view: a view at (3, 0, 0) and an attacker at (1, 0, 0) give
    // (1, 0, 0). A missing attacker counts as standing at the origin. Points that coincide give
    // Forward, as a zero vector has no direction.
    const engine::Vector3 d = viewPosition - (attacker ? attacker->Position() : engine::Vector3::Zero());
    _lastDamageDirection = d.SqrMagnitude() < kSamePointSqr ? engine::Vector3::Forward() : d.Normalized();
    _attacker = std::move(attacker);

    const std::int32_t prev = _health;
    // A hit of 50 on a health of 30 gives max(-20, 0) = 0.
    _health = std::max(prev - damage, 0);
    if (_view)
        _view->SetHealth(_health, _maxHealth, prev);
    _eventDamage.Invoke(*this);
    if (_health <= 0)
        _eventDeath.Invoke(*this);
    else
        RestartRegeneration();
    return _health <= 0;
}

void HealthController::Heal(std::int32_t heal) {
    if (_health <= 0)
        return;
    const std::int32_t prev = _health;
    _health = std::min(prev + heal, _maxHealth);
    if (_view)
        _view->SetHealth(_health, _maxHealth, prev);
    _eventHeal.Invoke(*this);
}

void HealthController::Reset() {
    _health = _maxHealth;
    _eventHeal.Invoke(*this);
}

void HealthController::Dispose() {
    CancelRegeneration();
    _eventDeath.Clear();
    _eventDamage.Clear();
    _eventHeal.Clear();
    _attacker.reset();
}

void HealthController::RestartRegeneration() {
    CancelRegeneration();
    _regenerationCts = std::make_unique<engine::CancellationTokenSource>();
    engine::Forget(Regenerate(_regenerationCts->Token()));
}

void HealthController::CancelRegeneration() {
    if (!_regenerationCts)
        return;
    // Without the cancel the detached wait would run on and still heal.
    _regenerationCts->Cancel();
    _regenerationCts->Dispose();
    _regenerationCts.reset();
}

// Touches the controller only after a wait that was not cancelled; the
// destructor cancels, so a freed controller is never reached.
engine::Task<> HealthController::Regenerate(engine::CancellationToken token) {
    if (_regenerationDelay <= 0.f)
        co_return;
    co_await engine::Delay(_regenerationDelay, token);
    // Asking for the whole maximum fills any gap, as Heal caps the sum: 30 + 100 becomes 100.
    // Death does not cancel the wait, but Heal does nothing at 0.
    Heal(_maxHealth);
}

}  // namespace zorez::health
