/*
 * Turns saved upgrade levels into the values the player is using. Whichever grade service levels
 * up, its event leads to UpdateParameters, which recomputes all four values, hands them to their
 * owners and then raises EventLevelUp. The levels added together serve as the position in the
 * upgrade sequence, so this class keeps no progress counter of its own.
 */
#include "hunt/player/PlayerGradesController.h"

#include <algorithm>

#include "upgrades/grades/LevelUpServiceExtensions.h"

namespace zorez::player {

PlayerGradesController::PlayerGradesController(saves::PlayerSave& save,
                                               std::shared_ptr<const PlayerStaticData> staticData,
                                               currencies::CurrencyService& currencyService,
                                               resources::ResReceiver& playerBag,
                                               PlayerMoveController& playerMoveController,
                                               resources::TakePickUpController& takePickUpController,
                                               Damager& damager, RespawnController& respawnController,
                                               currencies::CurrencyId currencyId)
    : _save(&save),
      _staticData(std::move(staticData)),
      _playerBag(&playerBag),
      _playerMoveController(&playerMoveController),
      _takePickUpController(&takePickUpController),
      _damager(&damager),
      _respawnController(&respawnController),
      _currencyId(currencyId) {
    // The pick-up range is not among the values that upgrades change, so it is set once here and
    // left out of UpdateParameters.
    _takePickUpController->SetRange(_staticData->PickUpTakeRange());
    for (PlayerParameterId id : _staticData->Parameters()) {
        auto service = std::make_unique<GradeService>(*_staticData->GetGradeParameters(id), _save->GetLevelSave(id),
                                                      currencyService, _currencyId);
        service->EventLevelUp.Add(this, &PlayerGradesController::OnLevelUp);
        _gradeServices.Add(id, std::move(service));
    }
    // GetParameter dereferences the service of its parameter, so the services must be in the map
    // before this first call.
    UpdateParameters();
    _save->EventDataChangedInEditor.Add(this, &PlayerGradesController::UpdateParameters);
}

PlayerGradesController::GradeService* PlayerGradesController::PlayerGradeService(PlayerParameterId id) const {
    const auto* service = _gradeServices.Find(id);
    return service ? service->get() : nullptr;
}

int PlayerGradesController::SumLevel() const {
    int sum = 0;
    for (const auto& entry : _gradeServices) sum += entry.second->CurrentLevel();
    return sum;
}

PlayerParameterId PlayerGradesController::CurrentParameterId() const {
    const auto& sequence = _staticData->ParametersByLevel();
    // With levels 2, 1, 0 and 1 the sum is 4, which picks the fifth entry. The clamp covers the
    // finished sequence: with 10 entries and 10 upgrades, min(10, 9) stays on the last one.
    return sequence[static_cast<std::size_t>(std::min(SumLevel(), LevelsCount() - 1))];
}

int PlayerGradesController::GetParameter(PlayerParameterId id) const {
    return _staticData->GetBaseParameter(id) + upgrades::LevelUpServiceExtensions::GetSum(*PlayerGradeService(id));
}

int PlayerGradesController::GetLevelValue(PlayerParameterId id) const {
    const GradeService& service = *PlayerGradeService(id);
    return service.GetLevelData(service.CurrentLevel());
}

void PlayerGradesController::UpdateParameters() {
    // Speed is kept as a whole number of hundredths, so 450 becomes 4.5 units per second; the
    // float divisor keeps the fraction.
    _playerMoveController->SetSpeed(static_cast<float>(GetParameter(PlayerParameterId::Speed)) / 100.f);
    _playerBag->SetSize(GetParameter(PlayerParameterId::BagSize));
    _damager->SetDamage(GetParameter(PlayerParameterId::Damage));
    _respawnController->SetHealth(GetParameter(PlayerParameterId::Hp));
    // Raised last, so that listeners find the new values in place. It also fires when the save is
    // edited in the editor, not only after an upgrade.
    EventLevelUp.Invoke();
}

void PlayerGradesController::Dispose() {
    if (_disposed) return;
    _disposed = true;
    for (const auto& entry : _gradeServices) entry.second->EventLevelUp.Remove(this, &PlayerGradesController::OnLevelUp);
    _save->EventDataChangedInEditor.Remove(this, &PlayerGradesController::UpdateParameters);
}

}  // namespace zorez::player
