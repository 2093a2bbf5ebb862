/*
 * Drops pick-ups through a factory and lets a collector gather them while the test steps game time
 * by hand. The collector works from the same factory, bag and player position as the fixture. It
 * makes one pass when created and later ones every half second, and the fixture lists the ids it
 * reports. Pick-ups leave the factory's list by being taken, by timing out or when the factory is
 * disposed. A second fixture adds pooled views, to follow a view from the drop into the bag and
 * back to its pool.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/currencies/CurrencyService.h"
#include "core/resources/PickUpFactory.h"
#include "core/resources/PickUpView.h"
#include "core/resources/ResReceiver.h"
#include "core/resources/TakePickUpController.h"
#include "core/resources/TestPickUpView.h"
#include "framework/pool/PoolManager.h"
#include "tests/support/EngineFixture.h"

namespace zorez::resources {
namespace {

using engine::Vector3;

// Wraps one receiver for the collector. The transform stays null unless a test sets it, as the
// pooled fixture does to give views a place to jump to.
class TestBag final : public IResBag {
public:
    explicit TestBag(ResReceiver& receiver) : bag(&receiver) {}
    ResReceiver& PlayerBag() const override { return *bag; }
    engine::Transform* Transform() const override { return transform; }
    ResReceiver* bag;
    engine::Transform* transform = nullptr;
};

class PickUpTest : public zorez::testing::EngineTest {
protected:
    PickUpTest() {
        data.PickUps().Set(PickUpId::Res1_5, ResCount(ResId::Res_1, 5));
        data.PickUps().Set(PickUpId::Res2_1, ResCount(ResId::Res_2, 1));
        bag.SetSize(10);
    }
    // The collector works on the factory, so it is stopped first. It is null in tests that never
    // start one.
    ~PickUpTest() override {
        if (collector) collector->Dispose();
        factory.Dispose();
    }

    // The first pass runs inside Create, before the range and the listener are set. A pick-up
    // taken in that pass therefore reaches the bag but never shows up in the taken list.
    void StartCollector(float range) {
        collector = TakePickUpController::Create(bagController, currencyService, factory, [this] { return player; }, 0.5f);
        collector->SetRange(range);
        collector->EventTakePickUp.Add([this](PickUpInstance& pickUp) { taken.push_back(ToString(pickUp.ID())); });
    }
    // Steps game time in exact quarter seconds.
    void Seconds(float seconds) {
        // Adding 0.5 rounds to the nearest whole step, so 29.75 seconds gives 119 steps. Quarter
        // seconds are exact in binary, so the summed time does not drift.
        for (int i = 0; i < static_cast<int>(seconds * 4.f + 0.5f); ++i) engine().Step(0.25f);
    }
    void Drop(PickUpId id, Vector3 position) { factory.CreatePickUp(id, position, std::make_shared<TestPickUpView>()); }

    // Declaration order matters here: the factory, the bag and the currency service are each built
    // from a field declared above them.
    PickUpsStaticData data;
    PickUpFactory factory{data};
    ResSave save;
    ResReceiver bag{save};
    TestBag bagController{bag};
    currencies::CurrencySaveData currency;
    currencies::CurrencyService currencyService{currency};
    Vector3 player;
    std::shared_ptr<TakePickUpController> collector;
    std::vector<std::string> taken;
};

TEST_F(PickUpTest, APickUpIsTakenOnlyWhole) {
    // Seven of ten places are used, so three are free: the drop of five does not fit and the drop
    // of one does.
    save.Add(ResId::Res_3, 7);
    Drop(PickUpId::Res1_5, {1.f, 0.f, 0.f});
    Drop(PickUpId::Res2_1, {0.f, 1.f, 0.f});
    StartCollector(2.f);
    EXPECT_TRUE(taken.empty()) << "the first pass ran at once, before the range was set";
    Seconds(0.5f);
    EXPECT_EQ(taken, std::vector<std::string>{"Res2_1"});
    EXPECT_EQ(bag.Count(ResId::Res_2), 1);
    ASSERT_EQ(factory.PickUps().size(), 1u);

    Seconds(2.f);
    EXPECT_EQ(factory.PickUps().size(), 1u) << "tried again every pass, still too big";
    // The bag held 7 + 1 = 8. Removing three leaves exactly the five places that the waiting drop
    // needs.
    bag.Get(ResId::Res_3, 3);
    Seconds(0.5f);
    EXPECT_EQ(taken, (std::vector<std::string>{"Res2_1", "Res1_5"}));
    EXPECT_EQ(bag.Count(ResId::Res_1), 5);
    EXPECT_TRUE(factory.PickUps().empty());
}

TEST_F(PickUpTest, RangeIsThreeDimensionalAndIncludesItsEdge) {
    struct Case {
        float range;
        Vector3 at;
        bool inRange;
    };
    // The point (1.2, 1.2, 1.2) is under 2 on each axis, but its squared distance is 4.32, above
    // 4. The point (1, 1, 1) gives 3 and is inside.
    const Case cases[] = {
        {2.f, {0.f, 2.f, 0.f}, true},        {2.f, {0.f, 2.01f, 0.f}, false}, {2.f, {1.2f, 1.2f, 1.2f}, false},
        {2.f, {1.f, 1.f, 1.f}, true},        {0.f, {0.f, 0.f, 0.f}, true},    {0.f, {0.001f, 0.f, 0.f}, false},
    };
    for (const Case& c : cases) {
        Drop(PickUpId::Res2_1, c.at);
        EXPECT_EQ(factory.InRange({}, c.range).size(), c.inRange ? 1u : 0u) << c.range << " " << c.at.x << "," << c.at.y;
        // Disposing empties the list so that the next case counts only its own drop. The factory
        // can still create pick-ups afterwards.
        factory.Dispose();
    }
}

TEST_F(PickUpTest, ThePickUpNearestFirstTheEarliestOnTies) {
    // The farthest one is dropped first, so drop order alone cannot give the right answer. The
    // other two are both 2 away, and the earlier of them wins.
    Drop(PickUpId::Res2_1, {3.f, 0.f, 0.f});
    Drop(PickUpId::Res1_5, {0.f, 0.f, 2.f});
    Drop(PickUpId::Res2_1, {2.f, 0.f, 0.f});
    std::shared_ptr<PickUpInstance> nearest;
    ASSERT_TRUE(factory.TryGetFirstClosedPickUp({}, nearest));
    EXPECT_EQ(nearest->ID(), PickUpId::Res1_5);
    factory.Dispose();
    EXPECT_FALSE(factory.TryGetFirstClosedPickUp({}, nearest));
}

TEST_F(PickUpTest, APickUpNobodyCanTakeTimesOutOnceAfterThirtySeconds) {
    // With no room in the bag the collector can never take the drop, so only the time-out can
    // remove it.
    bag.SetSize(0);
    Drop(PickUpId::Res2_1, {});
    int timeOuts = 0;
    factory.PickUps()[0]->EventTimeOut.Add([&](PickUpInstance&) { ++timeOuts; });
    StartCollector(1.f);
    Seconds(29.75f);
    EXPECT_EQ(factory.PickUps().size(), 1u);
    // This moves the clock from 29.75 to 30.25 seconds, past the limit of 30.
    Seconds(0.5f);
    EXPECT_TRUE(factory.PickUps().empty());
    EXPECT_EQ(timeOuts, 1);
    // Now there is room, so a pick-up that was still collectable after its time-out would be taken
    // here.
    bag.SetSize(10);
    Seconds(5.f);
    EXPECT_TRUE(taken.empty());
}

TEST_F(PickUpTest, BeforeTheRangeIsSetOnlyAPickUpAtThePlayersFeetIsTaken) {
    Drop(PickUpId::Res2_1, {0.1f, 0.f, 0.f});
    Drop(PickUpId::Res2_1, {});
    StartCollector(0.f);
    // The bag is asked instead of the taken list, because the listener is added only after this
    // pass.
    EXPECT_EQ(bag.Count(ResId::Res_2), 1) << "the first pass runs at once";
    ASSERT_EQ(factory.PickUps().size(), 1u);
    EXPECT_FLOAT_EQ(factory.PickUps()[0]->Position().x, 0.1f);
}

TEST_F(PickUpTest, StoppedGameTimeStopsCollectingAndTimingOut) {
    StartCollector(1.f);
    engine().SetTimeScale(0.f);
    // Dropped after the collector's first pass, so only a later pass could take it, and those wait
    // for game time. The 60 seconds stepped are twice the lifetime of a pick-up.
    Drop(PickUpId::Res2_1, {});
    Seconds(60.f);
    EXPECT_TRUE(taken.empty());
    EXPECT_EQ(factory.PickUps().size(), 1u);
    engine().SetTimeScale(1.f);
    Seconds(0.5f);
    EXPECT_EQ(taken, std::vector<std::string>{"Res2_1"});
}

TEST_F(PickUpTest, DisposingTheFactoryCancelsEveryTimeOut) {
    Drop(PickUpId::Res2_1, {});
    // Keeps the instance reachable after the factory has emptied its list, so its view can still
    // be checked.
    auto instance = factory.PickUps()[0];
    int timeOuts = 0;
    instance->EventTimeOut.Add([&](PickUpInstance&) { ++timeOuts; });
    factory.Dispose();
    Seconds(40.f);
    EXPECT_EQ(timeOuts, 0);
    EXPECT_EQ(instance->View(), nullptr);
}

TEST_F(PickUpTest, DisposingTheCollectorStopsIt) {
    StartCollector(1.f);
    collector->Dispose();
    Drop(PickUpId::Res2_1, {});
    Seconds(2.f);
    EXPECT_TRUE(taken.empty());
    EXPECT_EQ(collector.use_count(), 1) << "the loop has let go";
}

// Adds a template with a real view, a pool filled from it and a bag object in the scene.
class PooledPickUpTest : public PickUpTest {
protected:
    PooledPickUpTest() {
        pickUpTemplate = engine::Engine::CreateTemplate("PickUp");
        auto* view = pickUpTemplate->AddComponent<views::resources::PickUpView>();
        view->SetCurrencyAnimation(pickUpTemplate->AddComponent<views::animations::CurrencyAnimation>());
        data.PickUpViews().Set(PickUpId::Res2_1, pickUpTemplate);
        // Only Res2_1 has a template of its own. Other ids, such as Res1_5, fall back to this
        // default.
        data.SetDefaultPickUpView(pickUpTemplate);
        pool::PoolManager::FillPool(view, 2, 0, false);
        bagObject = Make("Bag");
        bagObject->transform()->SetPosition({5.f, 0.f, 0.f});
        bagController.transform = bagObject->transform();
    }

    std::shared_ptr<engine::GameObject> pickUpTemplate;
    engine::GameObject* bagObject = nullptr;
};

TEST_F(PooledPickUpTest, APooledViewShowsTheDropAndJumpsIntoTheBag) {
    factory.CreatePickUp(PickUpId::Res2_1, {1.f, 0.f, 0.f});
    ASSERT_EQ(factory.PickUps().size(), 1u);
    // This pointer is used after the pick-up is gone. That works because the pool switches the
    // view's object off instead of destroying it.
    auto* view = dynamic_cast<views::resources::PickUpView*>(factory.PickUps()[0]->View());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(view->GetPosition().x, 1.f);

    StartCollector(2.f);
    Seconds(0.5f);
    EXPECT_EQ(taken, std::vector<std::string>{"Res2_1"});
    // The pick-up already counts as taken while its view is still on its way, attached to the bag.
    EXPECT_EQ(view->transform()->parent(), bagObject->transform());
    Seconds(1.f);
    EXPECT_FALSE(view->gameObject()->activeSelf()) << "landed in the bag and went back to the pool";
    EXPECT_NE(view->transform()->parent(), bagObject->transform());
}

TEST_F(PooledPickUpTest, ATimedOutViewGoesBackToItsPoolAndAMissingTemplateFallsBack) {
    factory.CreatePickUp(PickUpId::Res1_5, {});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "PickUpView with id Res1_5 not found. Returning default PickUpView."));
    ASSERT_EQ(factory.PickUps().size(), 1u);
    auto* view = dynamic_cast<views::resources::PickUpView*>(factory.PickUps()[0]->View());
    Seconds(30.5f);
    EXPECT_TRUE(factory.PickUps().empty());
    EXPECT_FALSE(view->gameObject()->activeSelf());
}

}  // namespace
}  // namespace zorez::resources
