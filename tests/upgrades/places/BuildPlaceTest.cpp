/*
 * Drives one place with a price of 1000 through part payment, completion, frozen time, overlapping
 * payments and teardown in mid flight. A stop in the pay zone moves the money and saves the
 * payment at once, while the remaining text, the haptics and the bought event follow as the coins
 * land. The tests therefore check the balance and the save right after Stop(), and the rest only
 * after stepping the engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/haptics/HapticType.h"
#include "engine/runtime/Engine.h"
#include "tests/upgrades/places/PlacesFixture.h"

namespace zorez::lockedplaces {
namespace {

using currencies::CurrencyId;
using numbers::BigValue;
using places::PlaceId;

// A buildable 1000 Soft converter place on a save where it is already unlocked.
class BuildPlaceTest : public testing::PlacesTest {
protected:
    BuildPlaceTest() {
        // Place and data come before Start(), which builds the service from them. The condition
        // list is empty, so nothing has to be met before paying.
        AddPlace(PlaceId::Converter1);
        data.UnlockConditions().Set(PlaceId::Converter1, features::FeatureConditions{});
        data.PricesStrings().Set(PlaceId::Converter1, "1000");
        Start();
    }

    // Steps frame by frame, noting each new remaining text with the time it showed.
    std::vector<std::pair<double, std::string>> Watch(float seconds) {
        // The starting text goes into last, so it is not reported itself. Texts are read once per
        // frame: when two changes fall in one frame, only the later one is seen. The loop ends
        // only once engine().time() has moved on by the given seconds, so it needs a running
        // clock.
        std::vector<std::pair<double, std::string>> seen;
        std::string last = Remaining(PlaceId::Converter1);
        const double end = engine().time() + seconds;
        while (engine().time() < end) {
            engine().Step();
            const std::string now = Remaining(PlaceId::Converter1);
            if (now != last) seen.emplace_back(engine().time(), now);
            last = now;
        }
        return seen;
    }

    static std::vector<std::string> Texts(const std::vector<std::pair<double, std::string>>& seen) {
        std::vector<std::string> texts;
        for (const auto& s : seen) texts.push_back(s.second);
        return texts;
    }

    void Stop() { Zone(PlaceId::Converter1, "Pay/PayZone").Stop(); }
    // Read from the save and not from the view, so it is up to date while coins still fly.
    BigValue Paid() { return save.PayState().Payed().Count(PlaceId::Converter1); }
    int Haptics(engine::HapticType type) { return haptics->Count(type); }
};

TEST_F(BuildPlaceTest, AFirstStopPaysWhatThePlayerHoldsAndCoinsCountDownEvery75Ms) {
    EXPECT_EQ(Remaining(PlaceId::Converter1), "1a");
    EXPECT_TRUE(Active(PlaceId::Converter1, "Pay"));
    currencyService.Add(CurrencyId::Soft, 370);
    Stop();
    EXPECT_EQ(currencyService.Count(CurrencyId::Soft), BigValue(0));
    EXPECT_EQ(Paid(), BigValue(370));
    // The last coin's "650" and the exact "630" show within one frame.
    const auto seen = Watch(1.f);
    // A coin takes off a twentieth of the price, 1000 / 20 = 50, so 370 sends 7 coins. Six of them
    // show 950 down to 700; the seventh ends on the saved remainder, 1000 - 370 = 630.
    EXPECT_EQ(Texts(seen), (std::vector<std::string>{"950", "900", "850", "800", "750", "700", "630"}));
    // Landings are noted at whole frames, so each may be off by one frame of 1/60 second.
    for (std::size_t i = 1; i < 7; ++i) EXPECT_NEAR(seen[i].first - seen[0].first, 0.075 * i, 1.0 / 60 + 1e-6) << i;
    EXPECT_EQ(Haptics(engine::HapticType::LightImpact), 7);
    EXPECT_FALSE(service->IsBought(PlaceId::Converter1));
    EXPECT_TRUE(events.empty());
}

TEST_F(BuildPlaceTest, TheCompletingStopBuysAtOnceAndAnnouncesAfterTheLastCoin) {
    // The earlier payment leaves 1000 - 370 = 630 to pay, so 5000 drops to 4370.
    save.PayState().Payed().Add(PlaceId::Converter1, 370);
    currencyService.Add(CurrencyId::Soft, 5000);
    Stop();
    EXPECT_EQ(currencyService.Count(CurrencyId::Soft), BigValue(4370));
    EXPECT_TRUE(service->IsBought(PlaceId::Converter1));
    EXPECT_TRUE(save.PayState().State().Get(PlaceId::Converter1));
    Stop();  // while the coins fly: nothing is left to pay
    EXPECT_EQ(currencyService.Count(CurrencyId::Soft), BigValue(4370));

    std::vector<std::string> order;
    // Noting the haptic counts inside the handler proves the order: the 12 light taps and the
    // success one came before the event.
    service->EventBought().Add([&](PlaceId) {
        order.push_back(std::to_string(Haptics(engine::HapticType::LightImpact)) + " coins, success " +
                        std::to_string(Haptics(engine::HapticType::Success)));
    });
    // 630 / 50 gives 12 whole coins. Two seconds cover the 0.3 of flight plus 11 gaps of 0.075,
    // about 1.13.
    const auto texts = Texts(Watch(2.f));
    // Coins show 580 down to 80; the last one's "30" and the exact "0" show within one frame.
    ASSERT_EQ(texts.size(), 12u);
    EXPECT_EQ(texts[0], "580");
    EXPECT_EQ(texts[10], "80");
    EXPECT_EQ(texts[11], "0");
    EXPECT_EQ(events, (std::vector<std::string>{"Bought Converter1"}));
    EXPECT_EQ(order, (std::vector<std::string>{"12 coins, success 1"}));
    EXPECT_TRUE(Active(PlaceId::Converter1, "Building"));
}

TEST_F(BuildPlaceTest, TheWholePriceFlies20CoinsAndNoneLandsWhileTimeStandsStill) {
    currencyService.Add(CurrencyId::Soft, 1000);
    engine().SetTimeScale(0.f);
    Stop();
    // Three seconds are more than a whole price needs at normal speed, yet the text has to stay at
    // "1a", the short form of 1000.
    engine().StepSeconds(3.f);
    EXPECT_EQ(Remaining(PlaceId::Converter1), "1a");
    engine().SetTimeScale(1.f);
    const auto seen = Watch(2.f);
    ASSERT_EQ(seen.size(), 20u);  // the last coin's text and the exact remainder are both "0"
    // Twenty landings have 19 gaps between them: 19 * 0.075 = 1.425.
    EXPECT_NEAR(seen[19].first - seen[0].first, 1.425, 1.0 / 60 + 1e-6);
    EXPECT_EQ(Haptics(engine::HapticType::LightImpact), 20);
    EXPECT_EQ(events, (std::vector<std::string>{"Bought Converter1"}));
}

TEST_F(BuildPlaceTest, TwoQuickPaymentsEachEndOnTheSavedAmount) {
    currencyService.Add(CurrencyId::Soft, 300);
    Stop();
    // One frame is far shorter than the 0.3 second flight, so the second payment starts before the
    // first coin lands. Texts in between may mix both payments; only the end counts, 1000 - 300 -
    // 100 = 600.
    engine().Step();
    currencyService.Add(CurrencyId::Soft, 100);
    Stop();
    const auto texts = Texts(Watch(1.f));
    EXPECT_EQ(texts.back(), "600");
    EXPECT_EQ(Remaining(PlaceId::Converter1), "600");
}

TEST_F(BuildPlaceTest, ClosingMidFlightKeepsThePurchaseAndTheNextStartShowsTheBuilding) {
    currencyService.Add(CurrencyId::Soft, 1000);
    Stop();
    // Shorter than the 0.3 second flight, so the service goes away before a coin lands.
    engine().StepSeconds(0.2f);
    service->Dispose();
    service.reset();
    engine().StepSeconds(2.f);  // the old controller's coins land on the pay view only
    EXPECT_TRUE(events.empty());

    // The second service reads the same save, where Stop() already recorded the purchase, so the
    // place opens as built and announces nothing.
    Start();
    EXPECT_TRUE(Active(PlaceId::Converter1, "Building"));
    EXPECT_FALSE(Active(PlaceId::Converter1, "Pay"));
    EXPECT_FALSE(Active(PlaceId::Converter1, "Locked"));
    engine().StepSeconds(2.f);
    EXPECT_TRUE(events.empty());
}

TEST_F(BuildPlaceTest, LeavingTheIslandMidFlightEndsTheCoinsAndTheUnlockRoutine) {
    currencyService.Add(CurrencyId::Soft, 1000);
    Stop();
    engine().StepSeconds(0.5f);
    service->Dispose();
    service.reset();
    PlaceView(PlaceId::Converter1).SetMainView(true);
    // Two frames leave the view's hide animation unfinished when its object is destroyed below.
    engine().StepFrames(2);
    // The map holds plain pointers, so it is emptied before the view goes. PlaceView() still works
    // because it reads placeViews.
    views.Clear();
    engine::Destroy(PlaceView(PlaceId::Converter1).gameObject());
    engine().StepSeconds(3.f);
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace zorez::lockedplaces
