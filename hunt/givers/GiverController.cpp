/*
 * Runs one giver from creation to pay-out. A hit goes to the health controller, whose death event
 * marks the giver dead, tells the view and raises the removal event, on which the owner may
 * dispose the giver. Control then returns to the hit, which pays the player. Three flags keep
 * death, pay-out and disposal to one time each, even when listeners call back in.
 */
#include "hunt/givers/GiverController.h"

#include "hunt/givers/GiverStateMachine.h"
#include "hunt/player/BagSizeController.h"

namespace zorez::givers {

// Construction has two stages because the behaviour machine holds the giver by shared_ptr, which
// does not exist until the constructor has returned. From then on giver and machine hold each
// other, and only Dispose breaks that circle.
std::shared_ptr<GiverController> GiverController::Create(
    GiverId id, const GiverData& data, std::shared_ptr<IGiverView> view,
    resources::PickUpFactory& pickUpFactory, givers::SpawnPoint* spawnPoint,
    currencies::CurrencyService& currencyService, const resources::ResVisualData& resVisualData,
    const currencies::CurrencyStaticData& currencyStaticData, interfaces::IAttackAble& player,
    std::weak_ptr<const PanicDispatcher::GiverList> allGivers) {
    std::shared_ptr<GiverController> giver(
        new GiverController(id, data, std::move(view), pickUpFactory, spawnPoint, currencyService,
                            resVisualData, currencyStaticData, player, std::move(allGivers)));
    if (const auto& provider = data.StateMachineProvider())
        giver->_behaviour = provider->GetStateMachine(giver);
    return giver;
}

GiverController::GiverController(GiverId id, const GiverData& data, std::shared_ptr<IGiverView> view,
                                 resources::PickUpFactory& pickUpFactory, givers::SpawnPoint* spawnPoint,
                                 currencies::CurrencyService& currencyService,
                                 const resources::ResVisualData& resVisualData,
                                 const currencies::CurrencyStaticData& currencyStaticData,
                                 interfaces::IAttackAble& player,
                                 std::weak_ptr<const PanicDispatcher::GiverList> allGivers)
    : _id(id),
      _data(&data),
      _view(std::move(view)),
      _pickUpFactory(&pickUpFactory),
      _spawnPoint(spawnPoint),
      _currencyService(&currencyService),
      _resVisualData(&resVisualData),
      _currencyStaticData(&currencyStaticData),
      _player(&player) {
    _healthController = std::make_shared<health::HealthController>(_view->HealthView(), RegenerationDelay);
    _healthController->SetMaxHealth(data.Health());
    _healthController->EventDeath().Add(this, &GiverController::OnDeath);
    _panicDispatcher = std::make_unique<givers::PanicDispatcher>(*this, std::move(allGivers));
    _view->SetSpeed(data.Speed());
    _view->Initialize(resVisualData, currencyStaticData);
}

GiverController::~GiverController() {
    Dispose();
}

bool GiverController::TakeDamage(std::int32_t damage, player::BagSizeController& bag,
                                 std::shared_ptr<interfaces::IGetPosition> attacker) {
    // _isDead is checked besides the health because it is set at the very start of the death
    // handling.
    if (_isDisposed || _isDead || _healthController->IsDead())
        return false;
    // Listeners of the death may drop the other holders, yet the pay-out below still needs this
    // object.
    const std::shared_ptr<GiverController> self = shared_from_this();
    const bool died = _healthController->Damage(damage, std::move(attacker));
    // A hit made from inside this hit's events may have killed and paid already.
    if (!died || _isPaidOut)
        return false;
    _isPaidOut = true;
    FillBagOrCreatePickUps(bag);
    return true;
}

void GiverController::Dispose() {
    // The flag is set before anything is released, so a call coming back from the teardown returns
    // here. lock() is used below because the destructor also calls this, when shared_from_this
    // would throw; there it just gives null.
    if (_isDisposed)
        return;
    _isDisposed = true;
    // Dropping the behaviour may drop the last other holder of this giver.
    const std::shared_ptr<GiverController> self = weak_from_this().lock();
    _panicDispatcher->Dispose();
    if (_behaviour) {
        _behaviour->Dispose();
        _behaviour.reset();
    }
    _healthController->EventDeath().Remove(this, &GiverController::OnDeath);
    _healthController->Dispose();
}

void GiverController::OnDeath(health::IDamageAble& damageAble) {
    if (_isDead)
        return;
    _isDead = true;
    const std::shared_ptr<GiverController> self = shared_from_this();
    _view->OnDeath(damageAble);
    EventRemoved.Invoke(self);
}

void GiverController::FillBagOrCreatePickUps(player::BagSizeController& bag) {
    // Entries are paid one by one, and a refusal does not stop the rest. With three resource
    // entries and a bag that takes two, two go into the bag and the third becomes a pick-up where
    // the giver stands. Money never needs room in the bag.
    for (const resources::PickUpId id : _data->PickUpId()) {
        currencies::Price price;
        resources::ResCount count;
        if (_pickUpFactory->TryGetCurrencyData(id, price)) {
            _currencyService->Add(price);
            // The animation is not awaited: the money is already added, so the balance does not
            // depend on it.
            engine::Forget(_view->ShowGivePlayerAnimation(price, bag));
        } else if (_pickUpFactory->TryGetResCountData(id, count)) {
            if (bag.PlayerBag().TryPut(count))
                engine::Forget(_view->ShowGivePlayerAnimation(count, bag));
            else
                _pickUpFactory->CreatePickUp(id, Position());
        }
    }
}

}  // namespace zorez::givers
