/*
 * Checks a spawner that throws cookies in batches of 20, pauses when the batch is used up and
 * shows a countdown while it waits. Open builds it from the save and calls Initialize, so a test
 * sets the save fields and limits beforehand and then moves time on. Three timings work together:
 * a throw every 1.5 s, 2 s until the cookie lands and counts as alive, and 180 minutes from the
 * last throw to a new batch. The fake view counts throws and logs the timer switches.
 */
#include "hunt/spawners/CookieSpawnService.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/async/Awaiters.h"
#include "hunt/input/InputController.h"
#include "hunt/spawners/SavedUtcTime.h"
#include "hunt/views/spawners/CookieSpawnerView.h"
#include "tests/hunt/givers/GenerationTestSupport.h"

namespace zorez::spawners {
namespace {

using givers::GiverId;
using namespace std::chrono_literals;

// A spawner whose cookie lands 2 s after the throw starts, as the authored
// view's 0.5 s wind-up and 1.5 s flight do.
class TestSpawnerView final : public ICookieSpawnerView {
public:
    engine::Vector3 Position() const override { return {5.f, 0.f, 5.f}; }
    float Range() const override { return 2.f; }
    engine::Task<engine::Vector3> PlaySpawnAnimation(engine::CancellationToken token) override {
        // Counted when the throw starts, so a throw cancelled during the delay still shows in
        // throws although no cookie lands.
        ++throws;
        co_await engine::Delay(2.f, token);
        co_return Position();
    }
    void UpdateTimer(std::chrono::seconds left) override { lastTimer = left; }
    void SetTimerActive(bool active) override { timer.push_back(active); }
    void Initialize() override { ++initialized; }

    int throws = 0;
    int initialized = 0;
    std::vector<bool> timer;
    std::chrono::seconds lastTimer{-1};
};

// Only the position can change here; it starts about 35 units from the spawner, well outside its
// range of 2.
class StandingPlayer final : public player::IPlayerUnitView {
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

    engine::Vector3 position{30.f, 0.f, 30.f};
    std::shared_ptr<givers::testing::NoBagView> bag = std::make_shared<givers::testing::NoBagView>();
};

class CookieSpawnServiceTest : public givers::testing::GenerationWorld {
protected:
    CookieSpawnServiceTest() {
        AddKind(GiverId::Cookie, 0, {5.f, 0.f, 5.f});
        engine().SetUtcNow(std::chrono::sys_days(std::chrono::year_month_day{
                               std::chrono::year{2026}, std::chrono::December, std::chrono::day{27}}) +
                           12h);
        playerView = std::make_shared<StandingPlayer>();
        moveController =
            player::PlayerMoveController::Create(playerView, input::InputController::Shared(), nullptr);
        StartService();
    }
    ~CookieSpawnServiceTest() override {
        if (spawner)
            spawner->Dispose();
        moveController->Dispose();
    }
    CookieSpawnService& Open() {
        spawner = std::make_unique<CookieSpawnService>(save, cookies, view, moveController, *service);
        spawner->Initialize();
        return *spawner;
    }
    int Alive() const { return service->Count(GiverId::Cookie); }

    CookieStaticData cookies;
    saves::CookieSave save;
    TestSpawnerView view;
    std::shared_ptr<StandingPlayer> playerView;
    std::shared_ptr<player::PlayerMoveController> moveController;
    std::unique_ptr<CookieSpawnService> spawner;
};

TEST_F(CookieSpawnServiceTest, AFreshRecordStartsAFullBatchAtOnce) {
    Open();
    EXPECT_EQ(view.initialized, 1);
    EXPECT_EQ(view.throws, 1) << "the first throw comes inside Initialize";
    // One of the 20 is already in the air: a cookie leaves CountLeft when it is thrown, not when
    // it lands.
    EXPECT_EQ(spawner->CountLeft(), 19);
    EXPECT_EQ(save.LastSpawnTime, "20261227120000");
    EXPECT_EQ(view.timer, (std::vector<bool>{false}));
    spawner->Initialize();
    EXPECT_EQ(view.throws, 1) << "a second Initialize does nothing";
}

TEST_F(CookieSpawnServiceTest, ABatchIsThrownOneAndAHalfSecondsApartAndThenShowsTheTimer) {
    // Lifts the limit on living cookies, which would otherwise stop the batch before its 20th
    // throw.
    cookies._maxVisibleCount = 100;
    Open();
    engine().StepSeconds(1.45f);
    EXPECT_EQ(view.throws, 1);
    engine().StepSeconds(0.1f);
    EXPECT_EQ(view.throws, 2);
    // The 20th throw comes at 19 * 1.5 = 28.5 s; the steps reach 28.55 s.
    engine().StepSeconds(1.5f * 18.f);
    EXPECT_EQ(view.throws, 20);
    EXPECT_EQ(view.timer.back(), true) << "the timer shows at the last throw, wherever the player is";
    engine().StepSeconds(30.f);
    EXPECT_EQ(view.throws, 20);
    EXPECT_EQ(Alive(), 20);
    // The wait counts from the last throw, about 30 s ago, so a little under 180 minutes remain.
    EXPECT_GT(view.lastTimer, 179min);

    engine().SetUtcNow(engine().UtcNow() + 180min);
    engine().StepSeconds(1.1f);
    EXPECT_EQ(view.timer.back(), false) << "refilled at the next check";
    // Refilling does not throw at once: the count is still the full 20, and throw 21 follows
    // within the next second.
    EXPECT_EQ(spawner->CountLeft(), 20);
    engine().StepSeconds(1.f);
    EXPECT_EQ(view.throws, 21) << "a new batch 180 minutes after the last throw";
}

TEST_F(CookieSpawnServiceTest, ThrowsStopAtTheVisibleLimitButOneInFlightIsMissed) {
    Open();
    int most = 0;
    for (int i = 0; i < 600; ++i) {
        engine().StepSeconds(0.1f);
        most = std::max(most, Alive());
    }
    // Throw 11 starts at 15 s with 9 cookies landed, as the tenth lands at 15.5 s. At 16.5 s ten
    // are alive and throwing stops, but number 11 still lands at 17 s.
    EXPECT_EQ(most, 11);
    EXPECT_EQ(spawner->CountLeft(), 20 - 11);
    Kill((*service->GetGivers(GiverId::Cookie))[0]);
    // Two have to go: 11 - 1 = 10 would still be at the limit.
    Kill((*service->GetGivers(GiverId::Cookie))[0]);
    engine().StepSeconds(1.6f);
    EXPECT_EQ(spawner->CountLeft(), 20 - 12) << "throwing resumes once fewer than 10 live";
}

TEST_F(CookieSpawnServiceTest, AGameClosedForFourHoursStartsAFullBatch) {
    // Four hours exceed the 180 minutes, so the saved 5 give way to a fresh 20, less the one
    // thrown at once.
    save.LastSpawnTime = SavedUtcTime::Format(SavedUtcTime::Now() - 4h);
    save.CountLeft = 5;
    Open();
    EXPECT_EQ(spawner->CountLeft(), 19);

    spawner->Dispose();
    save.LastSpawnTime = SavedUtcTime::Format(SavedUtcTime::Now() - 1h);
    save.CountLeft = 5;
    Open();
    EXPECT_EQ(spawner->CountLeft(), 4) << "within the cooldown the batch goes on";
}

TEST_F(CookieSpawnServiceTest, TheTimerShowsWhileThePlayerIsNearACoolingSpawner) {
    save.LastSpawnTime = SavedUtcTime::Format(SavedUtcTime::Now() - 1h);
    save.CountLeft = 0;
    Open();
    EXPECT_EQ(view.lastTimer, 120min) << "checked at once";
    // Drops the switches made during Initialize, so the comparisons below hold only what follows
    // from the player's movement.
    view.timer.clear();
    playerView->position = {5.5f, 0.f, 5.f};
    engine().StepSeconds(0.6f);
    EXPECT_EQ(view.timer, (std::vector<bool>{true}));
    playerView->position = {30.f, 0.f, 5.f};
    engine().StepSeconds(0.6f);
    EXPECT_EQ(view.timer, (std::vector<bool>{true, false}));
}

TEST_F(CookieSpawnServiceTest, DisposalStopsThrowsWhoseCookieHasNotLanded) {
    Open();
    spawner->Dispose();
    // Longer than the 2 s flight and several throw intervals: neither the cookie in the air nor a
    // further throw may follow.
    engine().StepSeconds(5.f);
    EXPECT_EQ(Alive(), 0);
    EXPECT_EQ(view.throws, 1);
}

TEST(CookieTimerTextTest, HoursShowOnlyFromAnHourOn) {
    using views::spawners::CookieSpawnerView;
    EXPECT_EQ(CookieSpawnerView::TimerText(180min), "03:00:00");
    EXPECT_EQ(CookieSpawnerView::TimerText(60min), "01:00:00");
    // One second under an hour drops the hours field; minutes and seconds keep two digits.
    EXPECT_EQ(CookieSpawnerView::TimerText(59min + 59s), "59:59");
    EXPECT_EQ(CookieSpawnerView::TimerText(5s), "00:05");
}

}  // namespace
}  // namespace zorez::spawners
