#pragma once
// The model of one live giver: its health, panic, behaviour and pay-out. Only
// the generation service builds controllers; it owns them while they live and
// removes and disposes a giver when it dies.
//
// Held by shared_ptr: whoever still holds a controller after its death (a
// checker's list, the saw) keeps it valid, and a hit keeps it alive while the
// death is handled. A hit on a dead or disposed giver does nothing.
#include <memory>
#include <vector>

#include "core/currencies/CurrencyService.h"
#include "core/currencies/CurrencyStaticData.h"
#include "core/resources/PickUpFactory.h"
#include "core/resources/ResVisualData.h"
#include "core/saves/GiverId.h"
#include "engine/core/Event.h"
#include "hunt/givers/GiverData.h"
#include "hunt/givers/IGiverView.h"
#include "hunt/givers/PanicDispatcher.h"
#include "hunt/health/HealthController.h"
#include "hunt/units/IAttackAble.h"
#include "hunt/units/IGetRange.h"

namespace zorez::player {
class BagSizeController;
}

namespace zorez::givers {

class GiverStateMachine;
class SpawnPoint;

class GiverController final : public interfaces::IGetRange,
                              public std::enable_shared_from_this<GiverController> {
public:
    static constexpr float RegenerationDelay = 20.f;

    // Builds the giver and starts its behaviour. The collaborators outlive it;
    // the list is the registry's live list of the kind.
    static std::shared_ptr<GiverController> Create(
        GiverId id, const GiverData& data, std::shared_ptr<IGiverView> view,
        resources::PickUpFactory& pickUpFactory, SpawnPoint* spawnPoint,
        currencies::CurrencyService& currencyService, const resources::ResVisualData& resVisualData,
        const currencies::CurrencyStaticData& currencyStaticData, interfaces::IAttackAble& player,
        std::weak_ptr<const PanicDispatcher::GiverList> allGivers);
    ~GiverController() override;
    GiverController(const GiverController&) = delete;
    GiverController& operator=(const GiverController&) = delete;

    // Raised once, when the giver dies.
    engine::Event<const std::shared_ptr<GiverController>&> EventRemoved;

    // Gives true when this hit killed the giver; its pay-out has then gone
    // into the bag (money into the currencies).
    bool TakeDamage(std::int32_t damage, player::BagSizeController& bag,
                    std::shared_ptr<interfaces::IGetPosition> attacker);

    engine::Vector3 Position() const override { return _view->Position(); }
    engine::Vector3 Direction() const { return _view->Direction(); }
    float Range() const override { return 0.f; }
    GiverId Id() const { return _id; }
    interfaces::IAttackAble& Player() const { return *_player; }
    health::HealthController& HealthController() const { return *_healthController; }
    IGiverView& View() const { return *_view; }
    // None once disposed.
    const std::shared_ptr<GiverStateMachine>& Behaviour() const { return _behaviour; }
    givers::PanicDispatcher& PanicDispatcher() const { return *_panicDispatcher; }
    const GiverData& Data() const { return *_data; }
    // None when the island has no spawn point for the kind.
    givers::SpawnPoint* SpawnPoint() const { return _spawnPoint; }
    bool IsDisposed() const { return _isDisposed; }

    void Dispose();

private:
    GiverController(GiverId id, const GiverData& data, std::shared_ptr<IGiverView> view,
                    resources::PickUpFactory& pickUpFactory, givers::SpawnPoint* spawnPoint,
                    currencies::CurrencyService& currencyService,
                    const resources::ResVisualData& resVisualData,
                    const currencies::CurrencyStaticData& currencyStaticData, interfaces::IAttackAble& player,
                    std::weak_ptr<const PanicDispatcher::GiverList> allGivers);

    void OnDeath(health::IDamageAble& damageAble);
    void FillBagOrCreatePickUps(player::BagSizeController& bag);

    GiverId _id;
    const GiverData* _data;
    std::shared_ptr<IGiverView> _view;
    resources::PickUpFactory* _pickUpFactory;
    givers::SpawnPoint* _spawnPoint;
    currencies::CurrencyService* _currencyService;
    const resources::ResVisualData* _resVisualData;
    const currencies::CurrencyStaticData* _currencyStaticData;
    interfaces::IAttackAble* _player;
    std::shared_ptr<health::HealthController> _healthController;
    std::shared_ptr<GiverStateMachine> _behaviour;
    std::unique_ptr<givers::PanicDispatcher> _panicDispatcher;
    bool _isDead = false;
    bool _isPaidOut = false;
    bool _isDisposed = false;
};

}  // namespace zorez::givers
