/*
 * Gives giver tests a fixture holding the pick-up data, money, bag and player that a controller is
 * created with, plus views that note calls instead of drawing. A test derives from the fixture,
 * makes a view with NewView, hands it to MakeGiver with a giver list the test owns, and then reads
 * the view's vectors. Entries are appended as the calls arrive, so a test can check order as well
 * as content. Flights and behaviour go to separate vectors, so the order between those two groups
 * is not kept.
 */
#pragma once
// A giver's world for tests: pick-up data with a pooled view, money, the
// player's bag and health, and views that record what the giver shows.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/currencies/CurrencyService.h"
#include "core/resources/PickUpFactory.h"
#include "core/resources/PickUpView.h"
#include "engine/runtime/Engine.h"
#include "hunt/givers/GiverController.h"
#include "hunt/givers/TestGiverView.h"
#include "hunt/health/HealthController.h"
#include "hunt/player/BagSizeController.h"
#include "tests/support/EngineFixture.h"

namespace zorez::givers::testing {

class RecordingHealthView final : public health::IHealthView {
public:
    // Only the address is stored here. RecordingGiverView relies on this, because it passes *this
    // from a member initialiser while it is still being built.
    explicit RecordingHealthView(const IGiverView& giver) : _giver(&giver) {}
    void SetHealth(std::int32_t health, std::int32_t maxHealth, std::int32_t prevHealth) override {
        calls.emplace_back(health, maxHealth, prevHealth);
    }
    engine::Vector3 Position() const override { return _giver->Position(); }
    std::vector<std::tuple<int, int, int>> calls;

private:
    // A plain pointer, because the giver view owns this object through healthView and an owning
    // pointer back would keep both alive for good. Whoever holds healthView longer than the giver
    // view must not call Position.
    const IGiverView* _giver;
};

// Records flights ("res Res_1 5", "money Soft 10"), deaths and what the
// behaviour shows ("eyes 1", "run 0", "walk 1", "attack").
class RecordingGiverView : public TestGiverView {
public:
    explicit RecordingGiverView(engine::Vector3 position = {}) : TestGiverView(position) {}
    void SetEmotions(GiverEmotions emotions) override {
        calls.push_back("eyes " + std::to_string(static_cast<int>(emotions)));
    }
    void SetRunState(bool isRunning) override { calls.push_back(isRunning ? "run 1" : "run 0"); }
    void SetWalkState(bool isWalking) override { calls.push_back(isWalking ? "walk 1" : "walk 0"); }
    void OnAttack() override { calls.push_back("attack"); }
    std::shared_ptr<health::IHealthView> HealthView() const override { return healthView; }
    // There is no wait inside, so the task is finished as soon as its body has run, and a give
    // needs no clock steps for the flight itself.
    engine::Task<> ShowGivePlayerAnimation(resources::ResCount count, player::BagSizeController&) override {
        shown.push_back("res " + resources::ToString(count.Id()) + " " + std::to_string(count.Count()));
        co_return;
    }
    engine::Task<> ShowGivePlayerAnimation(currencies::Price price, player::BagSizeController&) override {
        shown.push_back("money " + currencies::ToString(price.Id()) + " " + price.ToString());
        co_return;
    }
    void OnDeath(health::IDamageAble&) override { ++deaths; }

    std::shared_ptr<RecordingHealthView> healthView = std::make_shared<RecordingHealthView>(*this);
    std::vector<std::string> shown;
    std::vector<std::string> calls;
    int deaths = 0;
};

class Point final : public interfaces::IGetPosition {
public:
    explicit Point(engine::Vector3 p = {}) : point(p) {}
    engine::Vector3 Position() const override { return point; }
    engine::Vector3 point;
};

class TestPlayer final : public interfaces::IAttackAble {
public:
    // The body runs after the member initialisers, so health already exists although it is
    // declared further down.
    TestPlayer() { health->SetMaxHealth(100); }
    ~TestPlayer() override { health->Dispose(); }
    engine::Vector3 Position() const override { return position; }
    health::IDamageAble& HealthController() override { return *health; }
    engine::Vector3 position;
    // There is no view to tell, and a delay of 0 turns regeneration off, so damage done to the
    // player does not heal with time.
    std::shared_ptr<health::HealthController> health =
        std::make_shared<health::HealthController>(nullptr, 0.f);
};

class NoBagView final : public views::player::IBagView {
public:
    engine::Transform* Transform() const override { return nullptr; }
    void SetSize(std::int32_t, std::int32_t) override {}
};

class GiverWorld : public zorez::testing::EngineTest {
protected:
    GiverWorld() {
        // Members are built before this body runs, so factory received pickUps before these
        // entries were set. Res1_1 and Res1_5 give the same resource in counts of 1 and 5, which
        // lets a test tell the size of a pick-up from the number of pick-ups.
        pickUps.PickUps().Set(resources::PickUpId::Res1_1, resources::ResCount(resources::ResId::Res_1, 1));
        pickUps.PickUps().Set(resources::PickUpId::Res1_5, resources::ResCount(resources::ResId::Res_1, 5));
        pickUps.PickUps().Set(resources::PickUpId::Res2_1, resources::ResCount(resources::ResId::Res_2, 1));
        pickUps.CurrencyPickUps().Set(resources::PickUpId::Cookie,
                                      currencies::Price(currencies::CurrencyId::Soft, numbers::BigValue(10)));
        pickUpTemplate = engine::Engine::CreateTemplate("PickUp");
        pickUpTemplate->AddComponent<views::resources::PickUpView>();
        pickUps.SetDefaultPickUpView(pickUpTemplate);
        bag.SetSize(10);
        // MakeGiver passes data on to each giver, so a test that needs other values sets them
        // before making one.
        data._health = 30;
        data._speed = 2.f;
        data._maxCount = 4;
    }
    // Disposal comes first, while the members the factory was built from still exist; members are
    // destroyed only after this body.
    ~GiverWorld() override { factory.Dispose(); }

    std::shared_ptr<RecordingGiverView> NewView(engine::Vector3 position) {
        return std::make_shared<RecordingGiverView>(position);
    }
    // Create receives the list before the new giver is in it, and the giver is added afterwards.
    // Givers made with the same list therefore share it, and the list keeps each of them alive
    // until it is taken out. The list must not be null.
    std::shared_ptr<GiverController> MakeGiver(std::shared_ptr<IGiverView> view,
                                               const std::shared_ptr<PanicDispatcher::GiverList>& list,
                                               GiverId id = GiverId::Giver1) {
        auto giver = GiverController::Create(id, data, std::move(view), factory, nullptr, currencyService,
                                             resVisual, currencyStatic, player, list);
        list->push_back(giver);
        return giver;
    }

    // Declaration order matters from here on: factory is built from pickUps, bag from save,
    // bagController from bag and bagView, and currencyService from currency. Moving one above what
    // it is built from would hand it an object that does not exist yet.
    resources::PickUpsStaticData pickUps;
    std::shared_ptr<engine::GameObject> pickUpTemplate;
    resources::PickUpFactory factory{pickUps};
    resources::ResSave save;
    resources::ResReceiver bag{save};
    NoBagView bagView;
    player::BagSizeController bagController{bag, bagView};
    currencies::CurrencySaveData currency;
    currencies::CurrencyService currencyService{currency};
    resources::ResVisualData resVisual;
    currencies::CurrencyStaticData currencyStatic;
    TestPlayer player;
    std::shared_ptr<Point> attacker = std::make_shared<Point>();
    GiverData data;
};

}  // namespace zorez::givers::testing
