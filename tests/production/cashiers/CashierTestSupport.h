#pragma once
// Doubles and a small world for the desks and the cash pile: desks that record
// what they are told, a pile whose flights land at once or when a test lets
// them, fixed converter prices, a player standing where the test puts it and
// clients with a plain view.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/currencies/CurrencySaveData.h"
#include "core/currencies/CurrencyService.h"
#include "core/resources/IResBag.h"
#include "core/resources/ResReceiver.h"
#include "core/saves/CashiersSaveData.h"
#include "engine/async/TaskCompletionSource.h"
#include "hunt/input/InputController.h"
#include "hunt/player/IBagView.h"
#include "hunt/player/IPlayerUnitView.h"
#include "hunt/player/PlayerMoveController.h"
#include "hunt/views/player/StopZoneView.h"
#include "production/cashiers/CashiersService.h"
#include "production/cashiers/ICashiersPlacesView.h"
#include "production/cashiers/IConverterPrices.h"
#include "production/clients/ILineClient.h"
#include "production/clients/TestClientView.h"
#include "tests/support/EngineFixture.h"
#include "upgrades/places/ILockedPlaceView.h"

namespace zorez::production::testing {

// Start and finish are counted apart, so a test can catch a sale that has begun and not yet ended.
class RecordingCashierView : public IPlayerCashierView {
public:
    explicit RecordingCashierView(engine::Vector3 at, engine::Vector3 along = engine::Vector3::Forward())
        : position(at), direction(along) {}
    engine::Vector3 Position() const override { return position; }
    engine::Vector3 Direction() const override { return direction; }
    // isActive holds the latest state, while activations keeps the whole sequence, so a repeated
    // call with the same value is still visible.
    void ActivateCashier(bool active) override {
        isActive = active;
        activations.push_back(active);
    }
    void OnSellFinish() override { ++sellsFinished; }
    void OnSellStart() override { ++sellsStarted; }
    void SetPlayerView(player::IPlayerUnitView* view) override { playerView = view; }

    engine::Vector3 position;
    engine::Vector3 direction;
    bool isActive = false;
    std::vector<bool> activations;
    int sellsStarted = 0;
    int sellsFinished = 0;
    player::IPlayerUnitView* playerView = nullptr;
};

// Flights land at once unless holdFlights; held ones land through Land().
class RecordingMoneyStorageView : public IMoneyStorageView {
public:
    engine::Vector3 Position() const override { return point; }
    void Initialize(std::shared_ptr<views::animations::AnimationsFactory>) override { ++initialized; }
    void UpdateCount(const numbers::BigValue& amount) override { labels.push_back(amount); }
    // The origin and the count are recorded at launch, so a held flight is already included in
    // toPile before it lands.
    engine::Task<> AddOne(engine::Vector3 from) override {
        froms.push_back(from);
        ++toPile;
        return Flight();
    }
    // Adds nothing to froms, because this call carries no origin. That list therefore mixes AddOne
    // and GivePlayerDirectly in call order.
    engine::Task<> GivePlayer(engine::Transform*) override {
        ++takeOvers;
        return Flight();
    }
    engine::Task<> GivePlayerDirectly(engine::Transform*, engine::Vector3 from) override {
        froms.push_back(from);
        ++direct;
        return Flight();
    }
    void SetMoneyCount(int count) override { stack.push_back(count); }
    engine::Vector3 PlayerTriggerPosition() const override { return point; }
    // With the pile at z = -20, a radius of 3 keeps the trigger clear of the desks around the
    // origin and of the player's starting point.
    float PlayerTriggerRadius() const override { return 3.f; }

    // The list is moved out before anything completes, because finishing a task may resume code
    // that launches another flight and appends to flights. Looping over the member itself could
    // then break its iterators. Flights launched meanwhile wait for the next Land.
    void Land() {
        auto held = std::move(flights);
        flights.clear();
        for (auto& flight : held) flight->TrySetResult();
    }

    engine::Vector3 point{0.f, 0.f, -20.f};
    // Read at the moment of launch: switching it off later does not land flights that are already
    // held.
    bool holdFlights = false;
    int initialized = 0;
    int toPile = 0;
    int direct = 0;
    int takeOvers = 0;
    std::vector<numbers::BigValue> labels;
    std::vector<int> stack;
    std::vector<engine::Vector3> froms;

private:
    // A held flight's completion source is stored here, so its task stays pending until Land sets
    // the result.
    engine::Task<> Flight() {
        if (!holdFlights) return engine::Task<>::CompletedTask();
        flights.push_back(std::make_shared<engine::TaskCompletionSource<>>());
        return flights.back()->GetTask();
    }
    std::vector<std::shared_ptr<engine::TaskCompletionSource<>>> flights;
};

// Logs camera switches in order and ignores the other state calls. Both place getters return null,
// so code under test gets no real place from it.
class CameraPlaceView : public views::buildableplace::ILockedPlaceView {
public:
    views::buildableplace::BuildAblePlaceView* BuildAblePlaceView() const override { return nullptr; }
    views::buildableplace::LockedPlaceView* LockedPlaceView() const override { return nullptr; }
    void SetLocked() override {}
    void SetBuyableState(bool) override {}
    void SetMainView(bool) override {}
    void SetCameraActive(bool isActive) override { camera.push_back(isActive); }
    std::vector<bool> camera;
};

// Owns the desks and the pile and gives out raw pointers to them, so it must outlive whatever
// keeps those pointers.
class TestPlaces : public ICashiersPlacesView {
public:
    std::vector<ICashierView*> Cashiers() const override {
        std::vector<ICashierView*> views;
        for (const auto& desk : desks) views.push_back(desk.get());
        return views;
    }
    IPlayerCashierView* PlayerCashier() const override { return playerDesk.get(); }
    IMoneyStorageView* MoneyStorage() const override { return money.get(); }
    views::buildableplace::ILockedPlaceView* CashiersGradePlaceView() const override { return gradePlace.get(); }
    views::player::StopZoneView* StopZoneView() const override { return zone; }

    // Each desk is allocated on its own, so its address holds even when the vector grows.
    std::vector<std::unique_ptr<RecordingCashierView>> desks;
    std::unique_ptr<RecordingCashierView> playerDesk;
    std::unique_ptr<RecordingMoneyStorageView> money = std::make_unique<RecordingMoneyStorageView>();
    std::unique_ptr<CameraPlaceView> gradePlace = std::make_unique<CameraPlaceView>();
    // Not owned here: the fixture's constructor points it at a component of a scene object.
    views::player::StopZoneView* zone = nullptr;
};

class FixedPrices : public IConverterPrices {
public:
    // When the id has no price the output argument is left as it was, so callers must check the
    // result before using it.
    bool TryGetPrice(resources::ResId id, numbers::BigValue& price) const override {
        const auto found = prices.find(id);
        if (found == prices.end()) return false;
        price = found->second;
        return true;
    }
    std::vector<resources::ResId> ConverterIds() const override {
        std::vector<resources::ResId> ids;
        // The ids come out in key order, because prices is an ordered map.
        for (const auto& [id, price] : prices) ids.push_back(id);
        return ids;
    }
    // The multiplier is only logged. TryGetPrice keeps returning the stored price, so a test sees
    // what was requested without its amounts shifting.
    void SetPriceMultiplier(float multiplier) override { multipliers.push_back(multiplier); }

    std::map<resources::ResId, numbers::BigValue> prices;
    std::vector<float> multipliers;
};

class BagModel : public views::player::IBagView {
public:
    engine::Transform* Transform() const override { return nullptr; }
    void SetSize(std::int32_t, std::int32_t) override {}
};

// Position changes through SetPosition or a direct write to the field. Move does nothing, so
// steering input cannot shift the player during a test.
class StandingPlayer : public player::IPlayerUnitView {
public:
    engine::Vector3 Position() const override { return position; }
    engine::Vector3 Direction() const override { return engine::Vector3::Forward(); }
    void OnDeath(health::IDamageAble&) override {}
    void Move(engine::Vector3) override {}
    void SetPosition(engine::Vector3 p) override { position = p; }
    void SetForward(engine::Vector3) override {}
    engine::Transform* Transform() const override { return nullptr; }
    engine::NavMeshAgent* Agent() const override { return nullptr; }
    std::shared_ptr<health::IHealthView> HealthView() const override { return nullptr; }
    void OnHit(givers::IGiverView&, bool) override {}
    void SetDamageState(bool) override {}
    void OnHit(views::trees::TreesView&, bool) override {}
    void SetAttack(bool) override {}
    void SetSawState(bool) override {}
    engine::HeadLook* HeadLook() const override { return nullptr; }
    views::player::IBagView& BagView() const override { return *bag; }
    engine::Animator* Animator() const override { return nullptr; }

    // Starts about 42 units from the origin, well away from the desks and the zone until a test
    // moves the player.
    engine::Vector3 position{30.f, 0.f, 30.f};
    std::shared_ptr<BagModel> bag = std::make_shared<BagModel>();
};

class Bag : public resources::IResBag {
public:
    // The receiver starts out null and the fixture does not fill it, so a test must assign one
    // before anything asks for the player's bag.
    resources::ResReceiver& PlayerBag() const override { return *receiver; }
    engine::Transform* Transform() const override { return nullptr; }
    std::shared_ptr<resources::ResReceiver> receiver;
};

class TestClient : public ILineClient {
public:
    TestClient(engine::Vector3 position, std::vector<resources::ResCount> order)
        : view(position, engine::Vector3::Forward()),
          controller(std::make_shared<ClientData>(std::move(order))) {}
    IClientView& View() const override { return view; }
    production::ClientDataController& ClientDataController() const override { return controller; }

    // Mutable because the const accessors above return non-const references to these two members.
    mutable TestClientView view;
    mutable production::ClientDataController controller;
};

// Two hired desks at x = -4 and x = 4 and the player's desk at the origin, all
// facing +z; the player's zone at the origin; Converted_1 sells at 10 and
// Converted_2 at 20. Grades: cashiers 0, 1, 2 (Gems), serve time 4 then 2 s
// (Soft), profit 1 then 1.5, storage profit 1 then 1.2.
class CashiersWorld : public zorez::testing::EngineTest {
protected:
    CashiersWorld();
    ~CashiersWorld() override;

    // Call it after preparing the save and data and before using service. The returned reference
    // is to the object held in service.
    CashiersService& Open();
    // Without an explicit order the client wants a single Converted_1, a sale worth 10 before any
    // profit grade.
    std::shared_ptr<TestClient> Client(engine::Vector3 position, std::vector<resources::ResCount> order = {
                                                                    resources::ResCount(resources::ResId::Converted_1, 1)}) {
        return std::make_shared<TestClient>(position, std::move(order));
    }
    // Press, walk to the point, release.
    void WalkTo(engine::Vector3 to);
    // Leaves the pointer down, unlike WalkTo, for tests that need the stick held.
    void PressJoystick() { input->OnMovePointerDown(); }
    numbers::BigValue Soft() const { return currencyService.Count(currencies::CurrencyId::Soft); }
    void Give(currencies::CurrencyId id, int amount) { currencyService.Add(id, numbers::BigValue(amount)); }

    std::shared_ptr<input::InputController> input = input::InputController::Shared();
    std::shared_ptr<saves::CashiersSaveData> save = std::make_shared<saves::CashiersSaveData>();
    CashierStaticData data;
    // Must stay above currencyService, which is constructed from it.
    currencies::CurrencySaveData currency;
    currencies::CurrencyService currencyService{currency};
    FixedPrices prices;
    TestPlaces places;
    std::shared_ptr<StandingPlayer> playerView = std::make_shared<StandingPlayer>();
    // Created in the constructor's body, after playerView and input, both of which it takes.
    std::shared_ptr<player::PlayerMoveController> moveController;
    Bag bag;
    std::shared_ptr<CashiersService> service;
};

}  // namespace zorez::production::testing
