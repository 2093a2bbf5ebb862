/*
 * Checks coins that fly from a start to a target and then go inactive, both through the factory
 * and directly on a pooled item. The fixture builds a coin template with a trail, the tests start
 * flights on pooled copies of it, and stepping the fixture's engine moves them, so no real time
 * passes. Most checks come in pairs around the 0.7 s flight time: one just before the landing, one
 * just after. Beyond the plain landing, the tests cover what ends a flight early: a new flight,
 * recycling, destruction, cancelling or a missing template. In those cases the flight's task must
 * still complete, neither faulted nor cancelled where that is checked, so awaiting code goes on.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/feedback/AnimationsFactory.h"
#include "framework/pool/PoolManager.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace zorez::views::animations;
using engine::Vector3;

class FlyingItemsTest : public zorez::testing::EngineTest {
protected:
    // The first two numbers matter to the tests below: up to 10 copies, and 0.7 s of flight. A
    // test that needs another cap calls Set again before it builds its factory.
    FlyingItemsTest() {
        coin = engine::Engine::CreateTemplate("Coin");
        coin->AddComponent<engine::TrailRenderer>();
        coinTemplate = coin->AddComponent<CurrencyAnimation>();
        data->Set(10, 0.7f, 0.1f);
    }
    // The one copy of the coin flying now.
    CurrencyAnimation* Item() {
        auto items = engine().FindObjectsByType<CurrencyAnimation>();
        // EXPECT rather than ASSERT, because ASSERT needs a function returning void. On a wrong
        // count the test therefore goes on, and an empty result gives null, which callers have to
        // check before using the item.
        EXPECT_EQ(items.size(), 1u);
        return items.empty() ? nullptr : items.front();
    }

    // Owns the template. coinTemplate is a plain pointer into it and is valid only while this is
    // held.
    std::shared_ptr<engine::GameObject> coin;
    CurrencyAnimation* coinTemplate;
    std::shared_ptr<AnimationsStaticData> data = std::make_shared<AnimationsStaticData>();
};

TEST_F(FlyingItemsTest, ToPlaceLandsAfterTheDurationOfGameTimeAndIsInactiveWhenItsTaskEnds) {
    AnimationsFactory factory(data, coinTemplate, true);
    auto task = factory.ToPlace({0.f, 0.f, 0.f}, {4.f, 1.f, 0.f}, nullptr, false, false);
    // Taken while the coin is in the air, since the lookup counts on exactly one copy being found;
    // the pointer is then kept for the checks after landing.
    CurrencyAnimation* item = Item();
    ASSERT_NE(item, nullptr);
    // With game time stopped, two seconds of steps must not advance a 0.7 s flight.
    engine().SetTimeScale(0.f);
    engine().StepSeconds(2.f);
    EXPECT_FALSE(task.IsCompleted());
    engine().SetTimeScale(1.f);
    // 0.65 s is just short of the 0.7 s duration, and the coin is still above its target height of
    // 1, so it comes down onto the target from above.
    engine().StepSeconds(0.65f);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_GT(item->transform()->position().y, 1.f);
    bool landedInactive = false;
    // The callback records the active state at the very moment the task completes. Checking after
    // the step would not tell whether the item was switched off before or after the waiting code
    // ran.
    engine::OnTaskCompleted(task,
                            [item, &landedInactive] { landedInactive = !item->gameObject()->activeSelf(); });
    // Brings the game time to 0.75 s, past the landing.
    engine().StepSeconds(0.1f);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsCanceled());
    EXPECT_TRUE(landedInactive);
    EXPECT_TRUE(Vector3::Approximately(item->transform()->position(), {4.f, 1.f, 0.f}));
    EXPECT_EQ(item->transform()->localScale(), Vector3::One());
    EXPECT_NEAR(engine::Quaternion::Angle(item->transform()->rotation(), engine::Quaternion::Identity()), 0.f,
                1e-3f);
}

// Runs both effects together. The fixed seed makes a failure repeatable, while the four rounds go
// on through the random sequence without reseeding, so they don't all depend on one draw. The
// orientation gets a wider tolerance than in the plain flight because the turn has to come back
// round to its start.
TEST_F(FlyingItemsTest, ASpinningJumpLandsInItsStartingOrientation) {
    engine::Random::SetSeed(5);
    for (int i = 0; i < 4; ++i) {
        AnimationsFactory factory(data, coinTemplate, false);
        auto task = factory.ToPlace({0.f, 0.f, 0.f}, {2.f, 0.f, 2.f}, nullptr, true, true);
        CurrencyAnimation* item = Item();
        engine().StepSeconds(0.35f);
        // Under way it is turned and scaled.
        EXPECT_LT(item->transform()->localScale().x, 1.f);
        engine().StepSeconds(0.4f);
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_NEAR(engine::Quaternion::Angle(item->transform()->rotation(), engine::Quaternion::Identity()),
                    0.f, 0.1f);
        EXPECT_FLOAT_EQ(item->transform()->localScale().x, 1.f);
        // The trail's width follows the scale.
        EXPECT_FLOAT_EQ(item->GetComponent<engine::TrailRenderer>()->widthMultiplier(), 1.f);
    }
}

TEST_F(FlyingItemsTest, TheArcPeaksAFifthOfTheWayTwoUnitsUpWithTheDrawnScatter) {
    constexpr std::uint32_t kSeed = 42;
    // The expected peak is computed from the same three draws the flight will make, so their order
    // x, y, z is part of what is tested. For a 10 unit flight the base point is (2, 2, 0): a fifth
    // of 10 along x and two units up. The scatter moves x and z by up to 0.5, and y by only up to
    // 0.1, because 0.2 * 0.5 = 0.1.
    engine::Random::SetSeed(kSeed);
    const float r1 = engine::Random::Range(-0.5f, 0.5f);
    const float r2 = engine::Random::Range(-0.5f, 0.5f);
    const float r3 = engine::Random::Range(-0.5f, 0.5f);
    const Vector3 peak = Vector3{2.f, 2.f, 0.f} + Vector3{r1, 0.2f * r2, r3};

    AnimationsFactory factory(data, coinTemplate, false);
    CurrencyAnimation* item = nullptr;
    zorez::pool::PoolManager::TryGetInstance(item, coinTemplate, Vector3::Zero());
    ASSERT_NE(item, nullptr);
    // Reseeded right before the flight, after the copy is taken, so that nothing else can use up a
    // draw in between.
    engine::Random::SetSeed(kSeed);
    auto task = item->JumpFlyTo({10.f, 0.f, 0.f}, 0.7f, false, false);
    // One single step of half the 0.7 s duration, which puts the item on the peak itself. The
    // second half step then lands it.
    engine().Step(0.35f);
    EXPECT_NEAR(item->transform()->position().x, peak.x, 1e-4f);
    EXPECT_NEAR(item->transform()->position().y, peak.y, 1e-4f);
    EXPECT_NEAR(item->transform()->position().z, peak.z, 1e-4f);
    engine().Step(0.35f);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(Vector3::Approximately(item->transform()->position(), {10.f, 0.f, 0.f}));
    EXPECT_FALSE(item->gameObject()->activeSelf());
}

TEST_F(FlyingItemsTest, ANewFlightOnAFlyingItemEndsTheOldOneAndStartsWhereTheItemIs) {
    CurrencyAnimation* item = nullptr;
    // No factory here: the item comes straight from the pool, so both flights can be started on
    // the same object.
    zorez::pool::PoolManager::TryGetInstance(item, coinTemplate, Vector3::Zero());
    auto first = item->JumpTo({10.f, 0.f, 0.f}, 1.f, false, false);
    engine().StepSeconds(0.5f);
    const Vector3 midway = item->transform()->position();
    auto second = item->JumpTo({-5.f, 0.f, 0.f}, 1.f, false, false);
    // The old flight's task ends at once, without landing the item.
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_FALSE(first.IsCanceled());
    EXPECT_TRUE(item->gameObject()->activeSelf());
    // A tiny step is enough to show the start point. Had the second flight begun at the first
    // one's origin, the item would have jumped far from midway.
    engine().Step(0.001f);
    EXPECT_LT(Vector3::Distance(item->transform()->position(), midway), 0.1f);
    // Past the full second of the new flight, counted from its own start and not from the old
    // one's.
    engine().StepSeconds(1.05f);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_TRUE(Vector3::Approximately(item->transform()->position(), {-5.f, 0.f, 0.f}));
    EXPECT_FALSE(item->gameObject()->activeSelf());
}

TEST_F(FlyingItemsTest, AnItemRecycledByItsCappedPoolStopsItsOldFlightAndNeverLandsThere) {
    // A cap of one copy forces the second transfer to take back the coin that is still flying.
    data->Set(1, 0.7f, 0.1f);
    AnimationsFactory factory(data, coinTemplate, true);
    auto toBag = factory.ToPlace({0.f, 0.f, 0.f}, {10.f, 0.f, 0.f}, nullptr, false, false);
    engine().StepSeconds(0.3f);
    auto toStorage = factory.ToPlace({0.f, 0.f, 5.f}, {0.f, 0.f, -5.f}, nullptr, false, false);
    // One copy only: it was taken back (its flight killed) and flies the new transfer from its new start.
    EXPECT_TRUE(toBag.IsCompleted());
    CurrencyAnimation* item = Item();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->gameObject()->activeSelf());
    // Just after the restart the coin must be near (0, 0, 5), its new start, not near the path
    // towards (10, 0, 0).
    engine().Step(0.001f);
    EXPECT_LT(Vector3::Distance(item->transform()->position(), {0.f, 0.f, 5.f}), 0.1f);
    // Long enough for both flights to have ended, so an old tween that was still running would
    // have pulled the coin towards x = 10.
    engine().StepSeconds(0.75f);
    EXPECT_TRUE(toStorage.IsCompleted());
    EXPECT_TRUE(Vector3::Approximately(item->transform()->position(), {0.f, 0.f, -5.f}));
    EXPECT_FALSE(item->gameObject()->activeSelf());
}

TEST_F(FlyingItemsTest, AFlightToAUnitFollowsItsMovingParent) {
    AnimationsFactory factory(data, coinTemplate, false);
    auto* unit = Make("Unit");
    auto task = factory.ToUnit({0.f, 0.f, 0.f}, unit->transform(), {0.f, 1.f, 0.f}, true, false);
    CurrencyAnimation* item = Item();
    // The copy is a child of the unit during the flight, and this is why moving the unit carries
    // the coin and its target along.
    ASSERT_EQ(item->transform()->parent(), unit->transform());
    engine().StepSeconds(0.3f);
    // Moved at 0.3 s, in mid-flight. The landing point is the unit's new position plus the offset:
    // (5, 0, 5) + (0, 1, 0) = (5, 1, 5).
    unit->transform()->SetPosition({5.f, 0.f, 5.f});
    engine().StepSeconds(0.45f);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(Vector3::Approximately(item->transform()->position(), {5.f, 1.f, 5.f}));
    // A flight to a unit ends shrunk to 0.2, unlike the flight to a place above, which returns to
    // full scale.
    EXPECT_NEAR(item->transform()->localScale().x, 0.2f, 1e-5f);
}

TEST_F(FlyingItemsTest, WithoutAPooledCopyTheFlightCompletesAtOnce) {
    AnimationsFactory factory(data, coinTemplate, false);
    // Dropped after the factory was built, so it is the flight request that finds no template.
    // coinTemplate must not be used from here on. The request logs an error but still returns a
    // completed task, so a caller that awaits it is not stuck.
    coin.reset();
    auto task = factory.ToPlaceRandom({0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, nullptr, true, true);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot create object with null key/prefab"));
}

TEST_F(FlyingItemsTest, DestroyingAFlyingItemEndsItsTaskWithoutError) {
    AnimationsFactory factory(data, coinTemplate, false);
    auto task = factory.ToPlaceRandom({0.f, 0.f, 0.f}, {3.f, 0.f, 0.f}, nullptr, true, true);
    CurrencyAnimation* item = Item();
    engine().StepSeconds(0.2f);
    engine().Destroy(item->gameObject());
    // The destruction has taken effect by the end of this step, and the task has to end with it.
    engine().Step();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_FALSE(task.IsCanceled());
    // Runs on past the time the flight would have landed. There is nothing to compare; the point
    // is that nothing still running touches the destroyed item.
    engine().StepSeconds(1.f);
}

TEST_F(FlyingItemsTest, TheSpawnHopFacesItsTargetAndEndsQuietlyWhenCancelled) {
    CurrencyAnimation* item = nullptr;
    zorez::pool::PoolManager::TryGetInstance(item, coinTemplate, Vector3::Zero());
    auto hop = item->DoSpawnJump({0.f, 3.f, 4.f}, 1.f, {});
    // The target is 3 up and 4 ahead, yet the item faces straight along z: height is left out of
    // the facing. With it the direction would be (0, 0.6, 0.8).
    EXPECT_TRUE(Vector3::Approximately(item->transform()->forward(), {0.f, 0.f, 1.f}));
    engine().StepSeconds(1.05f);
    EXPECT_TRUE(hop.IsCompleted());
    EXPECT_TRUE(Vector3::Approximately(item->transform()->position(), {0.f, 3.f, 4.f}));
    EXPECT_FALSE(item->gameObject()->activeSelf());

    zorez::pool::PoolManager::TryGetInstance(item, coinTemplate, Vector3::Zero());
    engine::CancellationTokenSource cancel;
    auto cancelled = item->DoSpawnJump({4.f, 0.f, 0.f}, 1.f, cancel.Token());
    engine().StepSeconds(0.3f);
    // No step follows before the checks: cancelling completes the task at once, and as a normal
    // completion, so callers need not handle a cancellation.
    cancel.Cancel();
    EXPECT_TRUE(cancelled.IsCompleted());
    EXPECT_FALSE(cancelled.IsCanceled());
    const Vector3 stopped = item->transform()->position();
    engine().StepSeconds(1.f);
    // The item stays where the hop was cut off, and no tween is left on its transform to move it
    // later.
    EXPECT_EQ(item->transform()->position(), stopped);
    EXPECT_FALSE(engine::Tweens::IsTweening(engine::TweenId(item->transform())));
}

}  // namespace
