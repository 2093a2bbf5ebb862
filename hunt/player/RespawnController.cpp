/*
 * Ties one health controller to the bag, the player's view and a checker for nearby saw points.
 * Death and target changes arrive as events, subscribed in the constructor and removed in Dispose.
 * SetHealth must be called before the health means anything.
 */
#include "hunt/player/RespawnController.h"

namespace zorez::player {

// The order of the members matters: _healthView copies its pointer before the parameter is moved
// into the health controller, and the checker goes through _movedUnitView because that parameter
// is already empty.
RespawnController::RespawnController(std::shared_ptr<health::IHealthView> healthView,
                                     std::shared_ptr<interfaces::IMovedUnitView> movedUnitView,
                                     resources::ResReceiver& bag,
                                     interfaces::IUnitsProvider<views::trees::SawPointView>& sawPointsService,
                                     engine::Vector3 spawnPoint)
    : _healthView(healthView),
      _movedUnitView(std::move(movedUnitView)),
      _bag(&bag),
      _spawnPoint(spawnPoint),
      _healthController(std::make_shared<health::HealthController>(std::move(healthView), 0.f)),
      _sawPointChecker(std::make_unique<weapons::UnitsChecker<views::trees::SawPointView>>(
          kSawPointRange, *_movedUnitView, sawPointsService, kCheckInterval)) {
    _healthController->EventDeath().Add(this, &RespawnController::OnDeath);
    _sawPointChecker->EventTargetChanged.Add(this, &RespawnController::OnSawPointChanged);
}

void RespawnController::SetHealth(int health) {
    _healthController->SetMaxHealth(health);
    // Healing by the whole maximum fills the bar from any level, so the new maximum has to be set
    // first.
    _healthController->Heal(_healthController->MaxHealth());
}

void RespawnController::Dispose() {
    // The checker doubles as the mark of a live controller, so the destructor may follow an
    // explicit Dispose.
    if (!_sawPointChecker) return;
    _healthController->EventDeath().Remove(this, &RespawnController::OnDeath);
    _sawPointChecker->EventTargetChanged.Remove(this, &RespawnController::OnSawPointChanged);
    _healthController->Dispose();
    _sawPointChecker->Dispose();
    _sawPointChecker.reset();
}

void RespawnController::OnDeath(health::IDamageAble&) {
    _bag->Clear();
    // Read before Reset overwrites it; the view is given the old value along with the new one.
    const int previous = _healthController->Health();
    _healthController->Reset();
    _healthView->SetHealth(_healthController->Health(), _healthController->MaxHealth(), previous);
    _movedUnitView->SetPosition(_spawnPoint);
}

void RespawnController::OnSawPointChanged(const std::shared_ptr<views::trees::SawPointView>& point) {
    // Null means no saw point is in reach. Passing straight from one point to another does not
    // heal.
    if (point == nullptr) _healthController->Heal(_healthController->MaxHealth());
}

}  // namespace zorez::player
