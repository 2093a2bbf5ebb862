#pragma once
// The player's health. Givers hit it; leaving every saw point's reach heals
// the player fully; death empties the bag, restores full health (the bar
// redrawn full) and puts the player back at its start position.
#include <memory>

#include "core/resources/ResReceiver.h"
#include "hunt/health/HealthController.h"
#include "hunt/units/IAttackAble.h"
#include "hunt/units/IMovedUnitView.h"
#include "hunt/views/trees/SawPointView.h"
#include "hunt/weapons/UnitsChecker.h"

namespace zorez::player {

class RespawnController final : public interfaces::IAttackAble {
public:
    static constexpr float kSawPointRange = 1.f;
    static constexpr float kCheckInterval = 0.2f;

    // Health and maximum are 0 until SetHealth. The bag and the saw points outlive the controller.
    RespawnController(std::shared_ptr<health::IHealthView> healthView,
                      std::shared_ptr<interfaces::IMovedUnitView> movedUnitView, resources::ResReceiver& bag,
                      interfaces::IUnitsProvider<views::trees::SawPointView>& sawPointsService,
                      engine::Vector3 spawnPoint);
    ~RespawnController() override { Dispose(); }
    RespawnController(const RespawnController&) = delete;
    RespawnController& operator=(const RespawnController&) = delete;

    health::IDamageAble& HealthController() override { return *_healthController; }
    engine::Vector3 Position() const override { return _movedUnitView->Position(); }

    // The maximum and the health become that value, and the bar shows it.
    void SetHealth(int health);
    void Dispose();

private:
    void OnDeath(health::IDamageAble&);
    void OnSawPointChanged(const std::shared_ptr<views::trees::SawPointView>& point);

    std::shared_ptr<health::IHealthView> _healthView;
    std::shared_ptr<interfaces::IMovedUnitView> _movedUnitView;
    resources::ResReceiver* _bag;
    engine::Vector3 _spawnPoint;
    std::shared_ptr<health::HealthController> _healthController;
    std::unique_ptr<weapons::UnitsChecker<views::trees::SawPointView>> _sawPointChecker;
};

}  // namespace zorez::player
