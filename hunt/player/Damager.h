#pragma once
// The player's saw. It scans for givers and trees around the player and, every
// cooldown, hits every giver and then every tree inside the cone in front of
// the player. The saw model is out only while a saw point is near; the hits do
// not depend on it.
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "hunt/givers/GiverChecker.h"
#include "hunt/player/BagSizeController.h"
#include "hunt/player/IPlayerUnitView.h"
#include "hunt/trees/TreesController.h"
#include "hunt/views/trees/SawPointView.h"
#include "hunt/weapons/UnitsChecker.h"
#include "hunt/weapons/WeaponSettings.h"

namespace zorez::player {

class Damager : public std::enable_shared_from_this<Damager> {
public:
    static constexpr float kCheckInterval = 0.2f;
    static constexpr float kSawPointRange = 1.f;

    // A saw point came within reach (true) or none is left (false).
    engine::Event<bool> EventDangerZoneStateChanged;

    // Nothing runs until Activate. The bag and the providers outlive the saw.
    Damager(weapons::WeaponSettings settings, BagSizeController& bag, std::shared_ptr<IPlayerUnitView> view,
            interfaces::IUnitsProvider<givers::GiverController>& givers,
            interfaces::IUnitsProvider<views::trees::SawPointView>& sawPoints,
            interfaces::IUnitsProvider<trees::TreesController>& trees);
    ~Damager() { Clear(); }
    Damager(const Damager&) = delete;
    Damager& operator=(const Damager&) = delete;

    // Rebuilds the checkers and starts the attack loop; the first hit comes one cooldown later.
    void Activate();
    // Puts the saw away and stops attacking.
    void Deactivate();
    void Dispose() { Clear(); }

    // The bonus damage of the upgrades, added to the weapon's.
    void SetDamage(int damage) { _damage = damage; }
    int GetDamage() const { return _settings.Damage + _damage; }
    const weapons::WeaponSettings& Settings() const { return _settings; }

    const std::shared_ptr<givers::GiverController>& CurrentGiverTarget() const { return _currentGiverTarget; }
    const std::shared_ptr<trees::TreesController>& CurrentTreeTarget() const { return _currentTreeTarget; }
    bool IsHaveAnyTarget() const { return _currentGiverTarget || _currentTreeTarget; }

private:
    void Clear();
    engine::Task<> AttackLoop(engine::CancellationToken token);
    void OnTargetChanged(const std::shared_ptr<views::trees::SawPointView>& point);
    void OnGiverTargetChanged(const std::shared_ptr<givers::GiverController>& giver) { _currentGiverTarget = giver; }
    void OnTreeTargetChanged(const std::shared_ptr<trees::TreesController>& tree) { _currentTreeTarget = tree; }

    weapons::WeaponSettings _settings;
    std::unique_ptr<givers::GiverChecker> _giversChecker;
    BagSizeController* _bag;
    std::shared_ptr<IPlayerUnitView> _view;
    interfaces::IUnitsProvider<givers::GiverController>* _giversGenerationService;
    interfaces::IUnitsProvider<views::trees::SawPointView>* _sawPointsService;
    interfaces::IUnitsProvider<trees::TreesController>* _treeService;
    std::unique_ptr<weapons::UnitsChecker<views::trees::SawPointView>> _sawPointChecker;
    std::unique_ptr<weapons::UnitsChecker<trees::TreesController>> _treesChecker;
    std::unique_ptr<engine::CancellationTokenSource> _cts;
    std::shared_ptr<givers::GiverController> _currentGiverTarget;
    std::shared_ptr<trees::TreesController> _currentTreeTarget;
    int _damage = 0;
};

}  // namespace zorez::player
