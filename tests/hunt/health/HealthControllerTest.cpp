/*
 * Checks a unit's health: hits, death, healing, reset, delayed regeneration, and what happens when
 * a controller is disposed or freed. Make builds a controller on the fixture's one view and adds a
 * word to the events string for each event, so the order of events can be compared as plain text.
 * Controllers made in the same test share that view and string. Time passes only through
 * StepSeconds, which is what brings a pending heal due.
 */
#include "hunt/health/HealthController.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/runtime/Engine.h"
#include "tests/support/EngineFixture.h"

namespace zorez::health {
namespace {

class RecordingHealthView final : public IHealthView {
public:
    explicit RecordingHealthView(engine::Vector3 position) : _position(position) {}
    void SetHealth(std::int32_t health, std::int32_t maxHealth, std::int32_t prevHealth) override {
        calls.emplace_back(health, maxHealth, prevHealth);
    }
    engine::Vector3 Position() const override { return _position; }

    std::vector<std::tuple<int, int, int>> calls;

private:
    engine::Vector3 _position;
};

class FixedPoint final : public interfaces::IGetPosition {
public:
    explicit FixedPoint(engine::Vector3 p) : point(p) {}
    engine::Vector3 Position() const override { return point; }
    engine::Vector3 point;
};

class HealthControllerTest : public testing::EngineTest {
protected:
    HealthControllerTest() {
        view = std::make_shared<RecordingHealthView>(engine::Vector3(0.f, 1.f, 0.f));
        attacker = std::make_shared<FixedPoint>(engine::Vector3(3.f, 1.f, 4.f));
    }

    // The maximum also sets the starting health, so a new unit is full. A delay of 0 means no
    // regeneration. The listeners write into the fixture, so they must not run after it is gone.
    std::shared_ptr<HealthController> Make(float regenerationDelay, int maxHealth = 100) {
        auto health = std::make_shared<HealthController>(view, regenerationDelay);
        health->SetMaxHealth(maxHealth);
        health->EventDamage().Add([this](IDamageAble&) { events += "damage "; });
        health->EventDeath().Add([this](IDamageAble&) { events += "death "; });
        health->EventHeal().Add([this](IDamageAble&) { events += "heal "; });
        return health;
    }

    std::shared_ptr<RecordingHealthView> view;
    std::shared_ptr<FixedPoint> attacker;
    std::string events;
};

TEST_F(HealthControllerTest, DamageTellsTheViewThenRaisesDamageAndDeath) {
    auto health = Make(0.f);
    EXPECT_TRUE(view->calls.empty()) << "setting the maximum tells nobody";

    // The return value says whether the unit is dead after the hit, not whether this hit killed
    // it: false at 70, true at 0, and true again for the later hit on the dead unit.
    EXPECT_FALSE(health->Damage(30, attacker));
    EXPECT_EQ(health->Health(), 70);
    EXPECT_EQ(health->Attacker(), attacker);
    // The direction runs from the attacker to the view. From (3, 1, 4) to (0, 1, 0) is (-3, 0, -4)
    // with length 5, which gives (-0.6, 0, -0.8).
    const engine::Vector3 direction = health->LastDamageDirection();
    EXPECT_NEAR(direction.x, -0.6f, 1e-6f);
    EXPECT_NEAR(direction.y, 0.f, 1e-6f);
    EXPECT_NEAR(direction.z, -0.8f, 1e-6f);

    EXPECT_TRUE(health->Damage(500, attacker)) << "more damage than health kills";
    EXPECT_EQ(health->Health(), 0);
    EXPECT_TRUE(health->IsDead());
    EXPECT_TRUE(health->Damage(5, attacker)) << "a dead unit hit again stays dead and raises again";
    EXPECT_EQ(view->calls,
              (std::vector<std::tuple<int, int, int>>{{70, 100, 100}, {0, 100, 70}, {0, 100, 0}}));
    EXPECT_EQ(events, "damage damage death damage death ");
}

TEST_F(HealthControllerTest, AnAttackerOnTheViewsPositionHitsAlongWorldForward) {
    auto health = Make(0.f);
    // With both at the same point the difference has length zero and cannot be normalised, so a
    // fixed direction has to stand in for it.
    attacker->point = view->Position();
    health->Damage(1, attacker);
    EXPECT_EQ(health->LastDamageDirection(), engine::Vector3::Forward());
}

TEST_F(HealthControllerTest, HealAndResetOnLiveAndDeadUnits) {
    auto health = Make(0.f);
    health->Damage(50, attacker);
    // 50 + 80 would be 130, so the heal is cut to 100. The view is told the health after the cut
    // and the previous 50.
    health->Heal(80);
    EXPECT_EQ(health->Health(), 100) << "a heal stops at the maximum";
    EXPECT_EQ(view->calls.back(), std::make_tuple(100, 100, 50));

    health->Damage(100, attacker);
    events.clear();
    // Taken after the killing hit and compared at the end, so it covers both the refused heal and
    // the reset.
    const std::size_t viewCalls = view->calls.size();
    health->Heal(10);
    EXPECT_EQ(health->Health(), 0) << "a dead unit does not heal";
    EXPECT_EQ(events, "");

    health->Reset();
    EXPECT_EQ(health->Health(), 100) << "a reset revives at full health";
    EXPECT_FALSE(health->IsDead());
    EXPECT_EQ(view->calls.size(), viewCalls) << "a reset does not tell the view";
    EXPECT_EQ(events, "heal ");
}

TEST_F(HealthControllerTest, RegenerationHealsFullyAfterTheQuietDelay) {
    auto health = Make(20.f);
    health->Damage(40, attacker);
    engine().StepSeconds(19.f);
    EXPECT_EQ(health->Health(), 60);
    health->Damage(10, attacker);
    // The clock is now at 38.5 s: past the 20 s at which the first hit's heal was due, but short
    // of 39 s. The next step reaches 39.5 s, and the heal goes from 50 to 100 in one jump.
    engine().StepSeconds(19.5f);
    EXPECT_EQ(health->Health(), 50) << "the second hit at 19 s moves the heal to 39 s";
    engine().StepSeconds(1.f);
    EXPECT_EQ(health->Health(), 100);
    EXPECT_EQ(view->calls.back(), std::make_tuple(100, 100, 50));
}

TEST_F(HealthControllerTest, RegenerationWaitsInGameTime) {
    auto health = Make(20.f);
    health->Damage(40, attacker);
    engine().SetTimeScale(0.f);
    // Three times the delay passes in steps, but none of it counts towards the 20 s. The wait goes
    // on when the scale is back at 1, and 20.1 s is just enough to end it.
    engine().StepSeconds(60.f);
    EXPECT_EQ(health->Health(), 60) << "no heal while the game clock stands";
    engine().SetTimeScale(1.f);
    engine().StepSeconds(20.1f);
    EXPECT_EQ(health->Health(), 100);
}

TEST_F(HealthControllerTest, NoRegenerationWithoutADelayAfterDeathOrAfterDispose) {
    auto never = Make(0.f);
    never->Damage(40, attacker);

    auto dead = Make(20.f);
    dead->Damage(40, attacker);
    // 40 + 60 uses up the full 100, so the unit dies with the heal from its hits still to come.
    dead->Damage(60, attacker);

    auto disposed = Make(20.f);
    disposed->Damage(40, attacker);
    disposed->Dispose();
    EXPECT_EQ(disposed->Attacker(), nullptr) << "disposal lets go of the last attacker";
    // One step outlasts the 20 s delay for all three controllers, so each would have healed by now
    // if it could.
    engine().StepSeconds(30.f);

    EXPECT_EQ(never->Health(), 60);
    EXPECT_EQ(dead->Health(), 0) << "a heal that comes due while dead does nothing";
    EXPECT_EQ(disposed->Health(), 60);
    // All three controllers wrote into this string, so it is emptied before checking that the
    // disposed one stays silent.
    events.clear();
    disposed->Damage(1, attacker);
    EXPECT_EQ(events, "") << "disposal drops every listener";
}

TEST_F(HealthControllerTest, AControllerFreedWhileItsHealIsPendingIsNeverReached) {
    auto health = Make(1.f);
    health->Damage(10, attacker);
    health.reset();
    // There is nothing to expect here: the heal falls due at 1 s, inside this step, and touching
    // the freed controller would show as a crash or a sanitizer report.
    engine().StepSeconds(2.f);
}

TEST_F(HealthControllerTest, AListenerMayDropTheLastReferenceDuringTheHit) {
    auto health = Make(20.f);
    // The listener empties health in the middle of the call, so the hit is made through a plain
    // pointer. Damage has to keep the controller alive until it returns, and target must not be
    // used after that.
    HealthController* target = health.get();
    health->EventDamage().Add([&health](IDamageAble&) { health.reset(); });
    EXPECT_FALSE(target->Damage(10, attacker));
    EXPECT_EQ(health, nullptr);
    // Goes past the 20 s delay, so that a heal started by the hit would fall due after the last
    // reference is gone.
    engine().StepSeconds(25.f);
}

}  // namespace
}  // namespace zorez::health
