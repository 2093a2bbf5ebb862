/*
 * Joins a tree's view to its health and runs the cycle from hit to regrowth. TakeDamage updates
 * both, and the killing hit starts Respawn, which runs on by itself through fruit, giver, delay
 * and reset. _token is also the alive flag: after Dispose clears it, hits are refused.
 */
#include "hunt/trees/TreesController.h"

#include "engine/async/Awaiters.h"
#include "hunt/views/health/HidenHealthView.h"
#include "hunt/views/trees/TreesView.h"

namespace zorez::trees {

// Respawn calls shared_from_this, so a tree must be owned by a shared pointer; the private
// constructor leaves Create as the way to get one.
std::shared_ptr<TreesController> TreesController::Create(std::shared_ptr<views::trees::TreesView> view,
                                                         CreateGiver createGiver) {
    return std::shared_ptr<TreesController>(new TreesController(std::move(view), std::move(createGiver)));
}

TreesController::TreesController(std::shared_ptr<views::trees::TreesView> view, CreateGiver createGiver)
    : _view(std::move(view)),
      _createGiver(std::move(createGiver)),
      _healthController(std::make_shared<health::HealthController>(
          std::make_shared<views::health::HidenHealthView>(), 0.f)),
      _token(std::make_unique<engine::CancellationTokenSource>()) {
    _healthController->SetMaxHealth(_view->Data().Health);
    _view->Initialize();
}

TreesController::~TreesController() { Dispose(); }

engine::Vector3 TreesController::Position() const { return _view->Position(); }
float TreesController::Range() const { return _view->Range(); }

bool TreesController::TakeDamage(int damage, std::shared_ptr<interfaces::IGetPosition> attacker,
                                 float nextDamageDelay) {
    // Refusing hits on a dead tree also prevents a second Respawn from starting while one is
    // pending.
    if (IsDead() || !_token) return false;
    _view->OnDamage(nextDamageDelay);
    const bool killed = _healthController->Damage(damage, std::move(attacker));
    if (killed) {
        _view->OnDeath();
        engine::Forget(Respawn(_token->Token()));
    } else {
        _view->SetProgress(_healthController->HealthPercent());
    }
    return killed;
}

engine::Task<> TreesController::Respawn(engine::CancellationToken token) {
    auto self = shared_from_this();
    const engine::Vector3 landing = co_await _view->PlayFruitFallAnimation();
    // The fruit animation takes no token, so cancellation is checked by hand; a tree disposed
    // during the flight makes no giver.
    if (token.IsCancellationRequested()) co_return;
    _createGiver(_view->Data().GiverId, landing);
    co_await engine::Delay(_view->Data().RespawnTime, token);
    _healthController->Reset();
    _view->OnRespawn();
}

void TreesController::Dispose() {
    if (!_token) return;
    _healthController->Dispose();
    _token->Cancel();
    _token->Dispose();
    _token.reset();
}

}  // namespace zorez::trees
