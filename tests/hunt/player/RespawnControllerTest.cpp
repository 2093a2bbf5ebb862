/*
 * Checks what happens to health, bag and position when the player dies, leaves a saw point or gets
 * a new maximum. The fixture wires a real bag and one saw point at x = 10 to recording views;
 * tests move the player by writing view->position, hurt it through Health(), and step the engine
 * where a check depends on time. The tuples expected on the bar are health, maximum and previous
 * health, in that order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "hunt/player/RespawnController.h"
#include "tests/hunt/player/PlayerTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace zorez::player {
namespace {

using engine::Vector3;

class BarView final : public health::IHealthView {
public:
    void SetHealth(std::int32_t health, std::int32_t maxHealth, std::int32_t prevHealth) override {
        shown.emplace_back(health, maxHealth, prevHealth);
    }
    engine::Vector3 Position() const override { return {}; }
    std::vector<std::tuple<int, int, int>> shown;
};

class Attacker final : public interfaces::IGetPosition {
public:
    engine::Vector3 Position() const override { return {0.f, 0.f, -1.f}; }
};

class RespawnControllerTest : public zorez::testing::EngineTest {
protected:
    RespawnControllerTest() {
        auto* point = Make("SawPoint");
        point->transform()->SetPosition({10.f, 0.f, 0.f});
        sawPoints.units.push_back(engine::SharedFrom(point->AddComponent<views::trees::SawPointView>()));
        bag.SetSize(20);
        view->position = start;
        respawn = std::make_unique<RespawnController>(bar, view, bag, sawPoints, start);
        respawn->SetHealth(100);
    }
    health::IDamageAble& Health() { return respawn->HealthController(); }

    const Vector3 start{1.f, 0.f, 2.f};
    std::shared_ptr<BarView> bar = std::make_shared<BarView>();
    std::shared_ptr<testing::RecordingPlayerView> view = std::make_shared<testing::RecordingPlayerView>();
    resources::ResSave save;
    resources::ResReceiver bag{save};
    testing::ListProvider<views::trees::SawPointView> sawPoints;
    std::shared_ptr<Attacker> attacker = std::make_shared<Attacker>();
    // Declared last, so it is destroyed first, while the bag, views and saw points it was built
    // from still exist.
    std::unique_ptr<RespawnController> respawn;
};

TEST_F(RespawnControllerTest, DeathEmptiesTheBagAndRestoresThePlayerAtTheStart) {
    bag.Put(resources::ResId::Res_1, 3);
    bag.Put(resources::ResId::Res_2, 4);
    int changes = 0;
    bag.Changed.Add([&changes](const resources::ResChangeEvent&) { ++changes; });
    view->position = {6.f, 0.f, 6.f};
    Health().Damage(60, attacker);
    // The first hit leaves 40, so the second takes more than is left and kills.
    Health().Damage(60, attacker);
    EXPECT_EQ(bag.TotalCount(), 0);
    EXPECT_EQ(changes, 2) << "one change per kind";
    EXPECT_EQ(Health().Health(), 100);
    EXPECT_FALSE(Health().IsDead());
    EXPECT_EQ(view->position, start);
    EXPECT_EQ(bar->shown.back(), std::make_tuple(100, 100, 0)) << "the bar is redrawn full after the respawn";
}

TEST_F(RespawnControllerTest, LeavingTheSawPointsHealsFully) {
    view->position = {10.5f, 0.f, 0.f};
    // Half a unit from the saw point; the step lets the controller notice the nearness before the
    // damage falls.
    engine().StepSeconds(0.25f);
    Health().Damage(80, attacker);
    engine().StepSeconds(1.f);
    EXPECT_EQ(Health().Health(), 20) << "no regeneration and no heal while near";
    view->position = {0.f, 0.f, 0.f};
    engine().StepSeconds(0.21f);
    EXPECT_EQ(Health().Health(), 100);
    // The previous value is the 20 left by the damage, so the heal is reported as a rise from 20
    // to 100.
    EXPECT_EQ(bar->shown.back(), std::make_tuple(100, 100, 20));
}

TEST_F(RespawnControllerTest, SetHealthRaisesTheMaximumAndHealsFully) {
    Health().Damage(30, attacker);
    respawn->SetHealth(150);
    EXPECT_EQ(Health().Health(), 150);
    EXPECT_EQ(Health().MaxHealth(), 150);
    // Here the previous value equals the new one, not the 70 left by the damage.
    EXPECT_EQ(bar->shown.back(), std::make_tuple(150, 150, 150));
}

}  // namespace
}  // namespace zorez::player
