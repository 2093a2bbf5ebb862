/*
 * Checks how stars turn into levels and rewards, first in the service and then on screen.
 * ProgressionService.AddStar updates the save, pays the rewards of the levels passed and raises
 * one event. ProgressionUIController answers that event by flying a star, updating the bar when it
 * lands and opening the popup after a short wait. Payment belongs to the service alone, so the
 * interface tests compare the currency before and after the popup. The recording views return
 * tasks that the test completes by hand, which lets it stop between any two of these steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/currencies/CurrencyService.h"
#include "core/levels/ProgressionService.h"
#include "core/levels/ProgressionUIController.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/TaskCombinators.h"
#include "tests/support/EngineFixture.h"

namespace zorez::levels {
namespace {

using currencies::CurrencyId;
using currencies::Price;
using numbers::BigValue;

// Each level gets the given Soft first and one Gem second, so index 0 of a reward list is the Soft
// amount that identifies the level in the checks.
std::vector<std::vector<Price>> Rewards(std::initializer_list<int> softPerLevel) {
    std::vector<std::vector<Price>> rewards;
    for (int soft : softPerLevel) rewards.push_back({Price(CurrencyId::Soft, soft), Price(CurrencyId::Gems, 1)});
    return rewards;
}

class ProgressionServiceTest : public ::testing::Test {
protected:
    ProgressionServiceTest() {
        engine::Log::SetConsoleEnabled(false);
        // Subscribing in the constructor's body matters, since events is declared after service
        // and exists only once all the members are built.
        service.EventProgressionChanged.Add([this](const ProgressionChangeData& change) { events.push_back(change); });
    }

    ProgressionSave save;
    // Level 0 needs 3 stars and pays 100 Soft. Level 1 is the last, so its 5 stars and its 200
    // Soft are not reached.
    ProgressionData data{{3, 5}, Rewards({100, 200})};
    currencies::CurrencySaveData currency;
    currencies::CurrencyService currencyService{currency};
    ProgressionService service{save, data, currencyService};
    std::vector<ProgressionChangeData> events;
};

TEST_F(ProgressionServiceTest, AStarThatCompletesALevelLevelsUpAndPaysAtOnce) {
    // The third star meets the 3 needed: the level becomes 1 and the stars start again at 0, while
    // the total still counts all 3.
    save.SetStars(2);
    service.AddStar(engine::Vector3(1.f, 2.f, 3.f));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Level, 1);
    EXPECT_EQ(events[0].Stars, 0);
    EXPECT_EQ(events[0].TotalStars, 3);
    EXPECT_TRUE(events[0].IsLevelUp);
    EXPECT_EQ(events[0].Position.y, 2.f);
    EXPECT_EQ(currency.Count(CurrencyId::Soft), BigValue(100)) << "paid when the level is reached";
    EXPECT_EQ(currency.Count(CurrencyId::Gems), BigValue(1));

    service.AddStar({});
    EXPECT_FALSE(events[1].IsLevelUp);
    EXPECT_EQ(currency.Count(CurrencyId::Soft), BigValue(100));
}

TEST_F(ProgressionServiceTest, AtTheLastLevelStarsAccumulateWithoutLevelUps) {
    save.SetLevel(1);
    ProgressionService atLast(save, data, currencyService);
    atLast.EventProgressionChanged.Add([this](const ProgressionChangeData& change) { events.push_back(change); });
    // Twelve stars pass the 5 of the last level twice over without raising the level or paying.
    // The total is 15: the 3 spent on level 0 plus the 12 held now.
    for (int i = 0; i < 12; ++i) atLast.AddStar({});
    EXPECT_EQ(save.Level(), 1);
    EXPECT_EQ(save.Stars(), 12);
    for (const auto& e : events) EXPECT_FALSE(e.IsLevelUp);
    EXPECT_EQ(events.size(), 12u);
    EXPECT_EQ(atLast.GetTotalStarsCount(), 15);
    EXPECT_TRUE(currency.GetIds().empty());
}

TEST(ProgressionTwoLevelsTest, OneStarPassingTwoLevelsPaysEachLevelOnce) {
    engine::Log::SetConsoleEnabled(false);
    ProgressionSave save;
    // Level 1 needs 0 stars, so the single star that finishes level 0 carries on through it and
    // stops at level 2, the last. Both rewards are paid in order, but one event covers the whole
    // jump, hence a single level-up.
    ProgressionData data({1, 0, 4}, Rewards({10, 20, 40}));
    currencies::CurrencySaveData currency;
    currencies::CurrencyService currencyService(currency);
    std::vector<std::string> paid;
    currencyService.Changed.Add([&](const currencies::CurrencyService::ChangeEvent& change) {
        paid.push_back(currencies::ToString(change.Id()) + " +" + change.Difference().ToString());
    });
    ProgressionService service(save, data, currencyService);
    int levelUps = 0;
    service.EventProgressionChanged.Add([&](const ProgressionChangeData& e) { levelUps += e.IsLevelUp ? 1 : 0; });
    service.AddStar({});
    EXPECT_EQ(save.Level(), 2);
    EXPECT_EQ(levelUps, 1);
    EXPECT_EQ(paid, (std::vector<std::string>{"Soft +10", "Gems +1", "Soft +20", "Gems +1"}));
    // At level 2 the current rewards are those of entry 1, the level just finished, and not the
    // unpaid 40.
    EXPECT_EQ(service.GetLevelRewards()[0].Amount(), BigValue(20));
}

TEST(ProgressionDataTest, NegativeLevelsLogAndGiveSafeValues) {
    engine::Log::SetConsoleEnabled(false);
    engine::LogCapture log;
    // The reward table is shorter than the star table on purpose of the lookups below: each clamps
    // to its own last entry, so level 9 needs 5 stars and pays 100.
    ProgressionData data({3, 5}, Rewards({100}));
    // The largest 32-bit int serves as a count that cannot be reached, so an invalid level or an
    // empty table does not lead to a level-up.
    EXPECT_EQ(data.StarsToLevelUp(-1), 2147483647);
    EXPECT_TRUE(data.GetLevelRewards(-2).empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Invalid level -1 for getting stars required to level up."));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Invalid level -2 for getting level rewards."));
    EXPECT_EQ(data.StarsToLevelUp(9), 5);
    EXPECT_EQ(data.GetLevelRewards(9)[0].Amount(), BigValue(100));
    EXPECT_EQ(data.LastLevel(), 1);
    EXPECT_EQ(ProgressionData().StarsToLevelUp(0), 2147483647);
}

TEST_F(ProgressionServiceTest, AnEditorEditIsAnnouncedFromTheOrigin) {
    save.SetLevel(1);
    // The edit is announced as a level-up without going through AddStar, the path that pays. There
    // is no star in the world to fly from, so the position is zero.
    save.OnChangeInEditor();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].IsLevelUp);
    EXPECT_EQ(events[0].Position.x, 0.f);
    EXPECT_TRUE(currency.GetIds().empty()) << "an edit pays nothing";
    service.Dispose();
    save.OnChangeInEditor();
    EXPECT_EQ(events.size(), 1u);
}

class RecordingProgressionView final : public views::levels::IProgressionView {
public:
    void Init() override { calls.push_back("init"); }
    void SetProgress(int stars, int needed, int level) override {
        calls.push_back("progress " + std::to_string(stars) + "/" + std::to_string(needed) + " L" + std::to_string(level));
    }
    // The returned task stays open until the test completes the matching entry of flights, which
    // is the moment the star lands.
    engine::Task<> AnimateStar(engine::Vector3) override {
        calls.push_back("star");
        flights.emplace_back();
        return flights.back().GetTask();
    }

    std::vector<std::string> calls;
    std::vector<engine::TaskCompletionSource<>> flights;
};

class RecordingLevelUpView final : public views::levels::ILevelUpMenuView {
public:
    void SetActive(bool active) override { calls.push_back(active ? "show" : "hide"); }
    void SetLevel(int level) override { calls.push_back("level " + std::to_string(level)); }
    void SetRewards(const std::vector<Price>& rewards) override {
        calls.push_back("rewards " + (rewards.empty() ? std::string("none") : rewards[0].Amount().ToString()));
    }
    // The wait ends either when the test completes the entry in closes or when the token is
    // cancelled, so a disposed controller is not left waiting for a press.
    engine::Task<> WaitCloseButton(engine::CancellationToken token) override {
        closes.emplace_back();
        return engine::WithCancellation(closes.back().GetTask(), token);
    }

    std::vector<std::string> calls;
    std::vector<engine::TaskCompletionSource<>> closes;
};

class ProgressionUITest : public zorez::testing::EngineTest {
protected:
    ProgressionUITest() {
        controller = ProgressionUIController::Create(popup, bar, service);
        // Room for eight keeps the sources where they are as more are added, so completing one
        // cannot run into a vector that is being moved.
        bar.flights.reserve(8);
        popup.closes.reserve(8);
    }
    // The controller is disposed while the views and the service it was given still exist. Some
    // tests dispose it themselves, so a second Dispose has to be harmless.
    ~ProgressionUITest() override { controller->Dispose(); }

    ProgressionSave save;
    ProgressionData data{{1, 1, 5}, Rewards({100, 200})};
    currencies::CurrencySaveData currency;
    currencies::CurrencyService currencyService{currency};
    ProgressionService service{save, data, currencyService};
    RecordingProgressionView bar;
    RecordingLevelUpView popup;
    std::shared_ptr<ProgressionUIController> controller;
};

TEST_F(ProgressionUITest, StarFliesThenTheBarUpdatesThenThePopupShowsTheLevel) {
    EXPECT_EQ(popup.calls, (std::vector<std::string>{"hide", "level 0"}));
    EXPECT_EQ(bar.calls, (std::vector<std::string>{"init", "progress 0/1 L0"}));
    popup.calls.clear();
    bar.calls.clear();

    service.AddStar({});
    EXPECT_EQ(currency.Count(CurrencyId::Soft), BigValue(100));
    // Only the flight has begun, although the reward is already paid: the bar must not show the
    // new level before the star lands.
    EXPECT_EQ(bar.calls, std::vector<std::string>{"star"});
    bar.flights[0].TrySetResult();
    EXPECT_EQ(bar.calls.back(), "progress 0/1 L1");
    // The popup's wait is bracketed, with nothing shown after 0.4 s and the popup open by 0.6 s.
    // Level and rewards are set before it is shown, so no old content appears.
    engine().StepSeconds(0.4f);
    EXPECT_TRUE(std::find(popup.calls.begin(), popup.calls.end(), "show") == popup.calls.end());
    engine().StepSeconds(0.2f);
    EXPECT_EQ(popup.calls, (std::vector<std::string>{"level 1", "level 1", "rewards 100", "show"}));
    popup.closes[0].TrySetResult();
    EXPECT_EQ(popup.calls.back(), "hide");
    EXPECT_EQ(currency.Count(CurrencyId::Soft), BigValue(100)) << "the popup pays nothing";
}

TEST_F(ProgressionUITest, TwoLevelsWithinTheWaitArePaidOnceEach) {
    service.AddStar({});
    service.AddStar({});
    EXPECT_EQ(currency.Count(CurrencyId::Soft), BigValue(300));
    bar.flights[0].TrySetResult();
    bar.flights[1].TrySetResult();
    engine().StepSeconds(0.6f);
    // Both level-ups reach the popup and wait to be closed. Each must keep its own rewards:
    // reading the service's current ones after the wait would show 200 twice.
    ASSERT_EQ(popup.closes.size(), 2u);
    EXPECT_EQ(std::count(popup.calls.begin(), popup.calls.end(), "rewards 100"), 1);
    EXPECT_EQ(std::count(popup.calls.begin(), popup.calls.end(), "rewards 200"), 1);
    popup.closes[0].TrySetResult();
    popup.closes[1].TrySetResult();
    EXPECT_EQ(currency.Count(CurrencyId::Soft), BigValue(300));
}

TEST_F(ProgressionUITest, DisposingDuringTheWaitEndsQuietlyWithTheRewardsKept) {
    service.AddStar({});
    // The landing starts the popup's wait, and disposing must end it without a call to the popup,
    // not even to hide it.
    bar.flights[0].TrySetResult();
    popup.calls.clear();
    controller->Dispose();
    engine().StepSeconds(1.f);
    EXPECT_TRUE(popup.calls.empty());
    EXPECT_EQ(currency.Count(CurrencyId::Soft), BigValue(100));

    // A flight that lands after the end touches nothing either.
    service.AddStar({});
    // The count stays at 1 because the disposed controller no longer hears the service's event.
    EXPECT_EQ(bar.flights.size(), 1u);
}

TEST_F(ProgressionUITest, AFlightLandingAfterDisposeTouchesNoView) {
    service.AddStar({});
    // Here the star is still in the air at Dispose. Its completion may resume the waiting code,
    // which then has to leave the bar alone.
    controller->Dispose();
    bar.calls.clear();
    bar.flights[0].TrySetResult();
    engine().StepSeconds(1.f);
    EXPECT_TRUE(bar.calls.empty());
}

}  // namespace
}  // namespace zorez::levels
