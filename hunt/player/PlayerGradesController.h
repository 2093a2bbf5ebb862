#pragma once
// The player's upgrades: one level-up service per parameter over its table and
// saved level, paid in one currency. The sum of the levels picks the next
// parameter from the authored sequence. After every upgrade the four values go
// to the movement, the bag, the saw and the health (which heals fully).
#include <memory>

#include "core/currencies/CurrencyService.h"
#include "core/resources/ResReceiver.h"
#include "core/resources/TakePickUpController.h"
#include "core/saves/PlayerSave.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "hunt/player/Damager.h"
#include "hunt/player/PlayerMoveController.h"
#include "hunt/player/PlayerStaticData.h"
#include "hunt/player/RespawnController.h"
#include "upgrades/grades/LevelUpServiceEndless.h"

namespace zorez::player {

class PlayerGradesController {
public:
    using GradeService = upgrades::LevelUpServiceEndless<int>;

    // Raised after the parameters were applied.
    engine::Event<> EventLevelUp;

    // Applies the parameters at once. Every collaborator outlives the controller.
    PlayerGradesController(saves::PlayerSave& save, std::shared_ptr<const PlayerStaticData> staticData,
                           currencies::CurrencyService& currencyService, resources::ResReceiver& playerBag,
                           PlayerMoveController& playerMoveController,
                           resources::TakePickUpController& takePickUpController, Damager& damager,
                           RespawnController& respawnController, currencies::CurrencyId currencyId);
    ~PlayerGradesController() { Dispose(); }
    PlayerGradesController(const PlayerGradesController&) = delete;
    PlayerGradesController& operator=(const PlayerGradesController&) = delete;

    // None for a parameter without a table.
    GradeService* PlayerGradeService(PlayerParameterId id) const;
    // The number of upgrades made.
    int SumLevel() const;
    int LevelsCount() const { return _staticData->MaxLevel(); }
    bool IsMaxLevel() const { return SumLevel() >= LevelsCount(); }
    // The parameter of the next upgrade; the last of the sequence once all are made.
    PlayerParameterId CurrentParameterId() const;
    currencies::CurrencyId CurrencyId() const { return _currencyId; }
    // The base value plus what the upgrades made so far added.
    int GetParameter(PlayerParameterId id) const;
    // What the parameter's next upgrade adds.
    int GetLevelValue(PlayerParameterId id) const;

    void Dispose();

private:
    void OnLevelUp(const int&) { UpdateParameters(); }
    void UpdateParameters();

    saves::PlayerSave* _save;
    std::shared_ptr<const PlayerStaticData> _staticData;
    resources::ResReceiver* _playerBag;
    PlayerMoveController* _playerMoveController;
    resources::TakePickUpController* _takePickUpController;
    Damager* _damager;
    RespawnController* _respawnController;
    currencies::CurrencyId _currencyId;
    engine::OrderedMap<PlayerParameterId, std::unique_ptr<GradeService>> _gradeServices;
    bool _disposed = false;
};

}  // namespace zorez::player
