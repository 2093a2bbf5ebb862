/*
 * Checks timers kept as text of fourteen digits, year down to second in local time. Tests either
 * plant raw text in the shared table or go through SetTimer, then ask the manager for the end
 * time, the time left and whether the timer has passed. The engine's clock is set by the fixture
 * and moves on when the engine is stepped.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "core/data/TimersDataManager.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace std::chrono;
using zorez::data::TimerId;
using zorez::data::TimersDataManager;
using zorez::data::TimerTable;

class TimersDataManagerTest : public zorez::testing::EngineTest {
protected:
    // A fixed wall clock, so "now" is the same for every read within a frame.
    TimersDataManagerTest() { engine().SetUtcNow(sys_days{year{2025} / 3 / 14} + hours{9}); }

    std::shared_ptr<TimerTable> table = std::make_shared<TimerTable>();
    // Works on the same table as the test, so text written there directly is what the manager
    // reads.
    TimersDataManager timers{table};
};

TEST_F(TimersDataManagerTest, AMissingOrUnreadableTimeIsNowSoTheTimerHasPassed) {
    // Among the refused texts are month 13, 30 February, hour 24, stray characters and a wrong
    // number of digits. The years 5401 and 1600 form proper dates and still count as unreadable.
    for (const char* text : {"", "2024", "20241301000000", "20240230120000", "20240101240000", " 2024010100000",
                             "2024010100000x", "-2024010100000", "202401010000000", "00000101000000",
                             "54010202123000", "16000101000000"}) {
        // The empty row sets nothing and so covers the missing entry; it has to come first,
        // because later rows leave one in the table.
        if (*text != '\0') table->Set(TimerId::ShopEnergyPackAds, std::string(text));
        EXPECT_EQ(timers.EndTime(TimerId::ShopEnergyPackAds), TimersDataManager::Now()) << text;
        EXPECT_TRUE(timers.IsPassed(TimerId::ShopEnergyPackAds)) << text;
        EXPECT_EQ(timers.TimeLeft(TimerId::ShopEnergyPackAds), TimersDataManager::Duration::zero()) << text;
    }
    EXPECT_EQ(timers.CheckTimer(TimerId::ShopTicketsPackAds), "");
}

TEST_F(TimersDataManagerTest, ATimerSetAheadIsPendingUntilItsTimeComes) {
    timers.SetTimer(TimerId::ShopHcPackFree, TimersDataManager::Now() + minutes{2});
    EXPECT_FALSE(timers.IsPassed(TimerId::ShopHcPackFree));
    EXPECT_EQ(duration_cast<seconds>(timers.TimeLeft(TimerId::ShopHcPackFree)), seconds{120});
    // Goes one second beyond the 120, so the result does not hang on the exact moment of expiry.
    engine().StepSeconds(121.f);
    EXPECT_TRUE(timers.IsPassed(TimerId::ShopHcPackFree));
    // The time left goes on below zero and does not stop there.
    EXPECT_LT(timers.TimeLeft(TimerId::ShopHcPackFree), TimersDataManager::Duration::zero());
}

TEST_F(TimersDataManagerTest, TimesAreStoredAsLocalCompactTextAndReadBack) {
    TimersDataManager::LocalTime when{local_days{year{2031} / 12 / 31} + hours{23} + minutes{59} + seconds{58}};
    // The extra 700 ms are cut off, not rounded: the text still ends in 58.
    timers.SetTimer(TimerId::ShopScPackFree, when + milliseconds{700});
    EXPECT_EQ(timers.CheckTimer(TimerId::ShopScPackFree), "20311231235958");
    EXPECT_EQ(timers.EndTime(TimerId::ShopScPackFree), when);
    // Replacing keeps one entry.
    timers.SetTimer(TimerId::ShopScPackFree, when + hours{1});
    // One hour after 23:59:58 on 31 December 2031 is 00:59:58 on 1 January 2032.
    EXPECT_EQ(timers.CheckTimer(TimerId::ShopScPackFree), "20320101005958");
    EXPECT_EQ(table->Count(), 1u);
}

}  // namespace
