/*
 * Checks how bosses come back after being killed: a record in the save holds the kill count and
 * the last kill time, and the spawner turns that time into a wait. Tests put records into the save
 * first and then call StartSpawner, because the spawner reads them while it is built. The clock is
 * set to a fixed noon, so the waits can be worked out in seconds from there. The last test checks
 * the text form of the time by itself.
 */
#include "hunt/spawners/BossesSpawnService.h"

#include <gtest/gtest.h>

#include "hunt/spawners/SavedUtcTime.h"
#include "tests/hunt/givers/GenerationTestSupport.h"

namespace zorez::spawners {
namespace {

using givers::GiverId;
using namespace std::chrono_literals;

class BossesSpawnServiceTest : public givers::testing::GenerationWorld {
protected:
    BossesSpawnServiceTest() {
        AddKind(GiverId::Boss1, 0, {10.f, 0.f, 10.f});
        AddKind(GiverId::Giver1, 0, {0.f, 0.f, 0.f});
        // The waits below rest on the default SpawnData, whose cooldown works out at 5400 s, or 90
        // minutes.
        bosses._spawnData.Set(GiverId::Boss1, SpawnData{});
        engine().SetUtcNow(std::chrono::sys_days(std::chrono::year_month_day{
                               std::chrono::year{2026}, std::chrono::December, std::chrono::day{27}}) +
                           12h);
    }
    ~BossesSpawnServiceTest() override {
        // Tests that disposed the spawner themselves reach this too, so a second Dispose must do
        // no harm.
        if (spawner)
            spawner->Dispose();
    }
    void SavedKill(GiverId id, std::string time, int count = 1) {
        auto record = std::make_shared<saves::BossSave>();
        record->Id = id;
        record->KilledCount = count;
        record->LastKillTime = std::move(time);
        save.Saves().push_back(record);
    }
    std::string Ago(std::chrono::seconds ago) { return SavedUtcTime::Format(SavedUtcTime::Now() - ago); }
    BossesSpawnService& StartSpawner() {
        // The old spawner was built on the old service, so it goes before StartService sets up the
        // next one.
        spawner.reset();
        StartService();
        spawner = std::make_unique<BossesSpawnService>(*service, save, bosses);
        spawner->EventBossKilled.Add([this](GiverId id) {
            killed.push_back(id);
            EXPECT_GE(GetKills(id), 1) << "the kill is recorded before it is announced";
        });
        return *spawner;
    }
    int GetKills(GiverId id) const { return spawner->GetKillCount(id); }
    int Bosses() const { return service->Count(GiverId::Boss1); }

    BossesStaticData bosses;
    saves::BossesSaves save;
    std::unique_ptr<BossesSpawnService> spawner;
    std::vector<GiverId> killed;
};

TEST_F(BossesSpawnServiceTest, NoBossAppearsWithoutARecordUntilTheQuestSpawnsOne) {
    BossesSpawnService& bossSpawner = StartSpawner();
    engine().StepSeconds(10.f);
    EXPECT_EQ(Bosses(), 0);
    EXPECT_EQ(bossSpawner.GetKillCount(GiverId::Boss1), 0);
    EXPECT_EQ(bossSpawner.GetBossTransform(GiverId::Boss1), nullptr);
    bossSpawner.Spawn(GiverId::Boss1);
    bossSpawner.Spawn(GiverId::Boss1);
    EXPECT_EQ(Bosses(), 2) << "a second spawn while one lives makes a second boss";
    EXPECT_NE(bossSpawner.GetBossTransform(GiverId::Boss1), nullptr);
}

TEST_F(BossesSpawnServiceTest, ASavedKillComesBackAfterWhatIsLeftOfItsCooldown) {
    // 100 minutes exceed the 90 of the cooldown, so the boss is there without a step.
    SavedKill(GiverId::Boss1, Ago(100min));
    StartSpawner();
    EXPECT_EQ(Bosses(), 1) << "killed 100 minutes ago: due at the island's start";
    service->Dispose();
    spawner->Dispose();
    save.Saves().clear();

    SavedKill(GiverId::Boss1, Ago(30min));
    StartSpawner();
    EXPECT_EQ(Bosses(), 0);
    // 90 - 30 = 60 minutes, or 3600 s; the steps stop at 3599 s and then at 3600.1 s.
    engine().StepSeconds(3599.f);
    EXPECT_EQ(Bosses(), 0);
    engine().StepSeconds(1.1f);
    EXPECT_EQ(Bosses(), 1) << "killed 30 minutes ago: due after 3600 s of game time";
}

TEST_F(BossesSpawnServiceTest, AnUnreadableKillTimeIsRewrittenAsTheMinimumDateAndDueAtOnce) {
    // A time that does not parse is replaced by the earliest one, in year 1, so its cooldown ended
    // long ago.
    for (const char* text : {"2024-01-01", ""}) {
        save.Saves().clear();
        SavedKill(GiverId::Boss1, text);
        StartSpawner();
        EXPECT_EQ(save.Saves()[0]->LastKillTime, "00010101000000") << text;
        EXPECT_EQ(Bosses(), 1) << text;
        spawner->Dispose();
        service->Dispose();
    }
}

TEST_F(BossesSpawnServiceTest, AKillLaterThanNowWaitsLongerThanTheCooldown) {
    // The kill lies 600 s ahead, so the wait is 5400 + 600 = 6000 s. The steps end at 5400.5 s and
    // 6000.5 s.
    SavedKill(GiverId::Boss1, SavedUtcTime::Format(SavedUtcTime::Now() + 10min));
    StartSpawner();
    engine().StepSeconds(5400.5f);
    EXPECT_EQ(Bosses(), 0);
    engine().StepSeconds(600.f);
    EXPECT_EQ(Bosses(), 1);
}

TEST_F(BossesSpawnServiceTest, EveryKillIsCountedAnnouncedAndFollowedByItsOwnRespawn) {
    BossesSpawnService& bossSpawner = StartSpawner();
    bossSpawner.Spawn(GiverId::Boss1);
    bossSpawner.Spawn(GiverId::Boss1);
    Kill((*service->GetGivers(GiverId::Boss1))[0]);
    ASSERT_EQ(save.Saves().size(), 1u);
    EXPECT_EQ(save.Saves()[0]->KilledCount, 1);
    EXPECT_EQ(save.Saves()[0]->LastKillTime, "20261227120000");
    engine().StepSeconds(60.f);
    Kill((*service->GetGivers(GiverId::Boss1))[0]);
    EXPECT_EQ(bossSpawner.GetKillCount(GiverId::Boss1), 2);
    EXPECT_EQ(killed, (std::vector<GiverId>{GiverId::Boss1, GiverId::Boss1}));
    EXPECT_EQ(Bosses(), 0);

    // 60 + 5341 = 5401 s have passed: the first kill's respawn was due at 5400 s, the second's is
    // due at 5460 s. A later kill does not push back an earlier respawn.
    engine().StepSeconds(5400.f - 59.f);
    EXPECT_EQ(Bosses(), 1) << "the first kill's respawn";
    engine().StepSeconds(60.f);
    EXPECT_EQ(Bosses(), 2) << "and the second's";
}

TEST_F(BossesSpawnServiceTest, OtherGiversAndMissingDataChangeNothing) {
    // Giver4 has a saved kill but no spawn data: starting logs the error and carries on.
    SavedKill(GiverId::Giver4, Ago(1h));
    BossesSpawnService& bossSpawner = StartSpawner();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Spawn data Giver4 was not found"));
    // Giver1 is a known kind without spawn data, so its death is not announced and adds nothing to
    // the one saved record.
    Kill(service->CreateNewGiver(GiverId::Giver1));
    EXPECT_TRUE(killed.empty());
    EXPECT_EQ(save.Saves().size(), 1u);
    EXPECT_EQ(bossSpawner.GetKillCount(GiverId::Giver1), 0);
}

TEST_F(BossesSpawnServiceTest, DisposalCancelsPendingRespawns) {
    BossesSpawnService& bossSpawner = StartSpawner();
    bossSpawner.Spawn(GiverId::Boss1);
    Kill((*service->GetGivers(GiverId::Boss1))[0]);
    bossSpawner.Dispose();
    engine().StepSeconds(6000.f);
    EXPECT_EQ(Bosses(), 0);
    Kill(service->CreateNewGiver(GiverId::Boss1));
    EXPECT_EQ(killed.size(), 1u) << "no longer listening";
}

TEST(SavedUtcTimeTest, FourteenDigitsOfAValidTimeRead) {
    SavedUtcTime::Time time;
    ASSERT_TRUE(SavedUtcTime::TryParse("20240131235959", time));
    EXPECT_EQ(SavedUtcTime::Format(time), "20240131235959");
    EXPECT_EQ(SavedUtcTime::Format(SavedUtcTime::MinValue()), "00010101000000");
    // Among the rejected texts are 30 February, 13 and 15 digits, and 14 characters ending in a
    // letter: length, digits and calendar date all have to be right.
    for (const char* bad :
         {"2024-01-01", "", "20240230120000", "2024013123595", "202401312359599", "2024013124000a"})
        EXPECT_FALSE(SavedUtcTime::TryParse(bad, time)) << bad;
}

}  // namespace
}  // namespace zorez::spawners
