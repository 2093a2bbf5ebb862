/*
 * Follows places through locked, buildable and built, and checks what moves them from one to the
 * next. Saved flags give the state at Start(); after that, conditions unlock a place once their
 * services are handed over, and a payment followed by its coin flight announces it as bought.
 * Those services are given only after Start(), so a test decides when a condition begins to watch.
 * Results are read from the scene objects, the service's answers and the recorded events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "framework/localization/LocalizationManager.h"
#include "tests/upgrades/places/PlacesFixture.h"
#include "upgrades/features/BuildCondition.h"
#include "upgrades/features/CheckCondition.h"
#include "upgrades/features/ChecksService.h"
#include "upgrades/features/CurrencyCondition.h"
#include "upgrades/places/LockedPlaceData.h"
#include "upgrades/places/LockedPlaceListener.h"

namespace zorez::lockedplaces {
namespace {

using checks::CheckId;
using currencies::CurrencyId;
using numbers::BigValue;
using places::PlaceId;

class LockedPlacesServiceTest : public testing::PlacesTest {
protected:
    LockedPlacesServiceTest() {
        // The text table is static and outlives a test, so it is cleared before reading and again
        // in the destructor; otherwise these texts would leak into other tests.
        localization::LocalizationManager::Reset();
        localization::LocalizationManager::Read(std::vector<engine::TextResource>{
            {"t", "Key,English\nQuestCurrency,Have {0}\nQuestBuild,Build {0}\nPlaceId.Converter1,the saw mill\n"}});
    }
    ~LockedPlacesServiceTest() override { localization::LocalizationManager::Reset(); }

    // Call before Start(). An empty price writes no price entry, which leaves a place with
    // conditions alone.
    void Place(PlaceId id, features::FeatureConditions conditions, const std::string& price = "1000") {
        AddPlace(id);
        data.UnlockConditions().Set(id, std::move(conditions));
        if (!price.empty()) data.PricesStrings().Set(id, price);
    }

    // Reads the state from the objects that are switched on, checking the look that should show
    // and one that should not. A mix that fits none of the three gives "?", so a half switched
    // place fails the comparison.
    std::string State(PlaceId id) {
        if (Active(id, "Building") && !Active(id, "Locked")) return "built";
        if (Active(id, "Pay") && !Active(id, "LockedView")) return "buildable";
        if (Active(id, "LockedView") && !Active(id, "Pay")) return "locked";
        return "?";
    }
    std::string Tooltip(PlaceId id) { return Object(id, "LockedView/Tooltip/Reasons")->GetComponent<engine::Text>()->text(); }

    saves::CheckSet checkSet;
    // Built from checkSet, which therefore has to be declared above it.
    checks::ChecksService checks{checkSet};
};

TEST_F(LockedPlacesServiceTest, EachPlaceStartsInTheStateItsSavedFlagsGiveWithoutEvents) {
    Place(PlaceId::Converter1, {});
    // Three places wait for the same unset check, so only the saved flags tell them apart: none
    // for Storage1, unlocked for Storage2, unlocked and bought for Servers.
    Place(PlaceId::Storage1, {std::make_shared<conditions::CheckCondition>(CheckId::SawPickedUp)});
    Place(PlaceId::Storage2, {std::make_shared<conditions::CheckCondition>(CheckId::SawPickedUp)});
    Place(PlaceId::Servers, {std::make_shared<conditions::CheckCondition>(CheckId::SawPickedUp)});
    save.UnlockState().Set(PlaceId::Storage2, true);
    save.UnlockState().Set(PlaceId::Servers, true);
    save.PayState().State().Set(PlaceId::Servers, true);
    Start();
    // Gives a late event time to arrive before the list is checked.
    engine().StepSeconds(2.f);
    EXPECT_EQ(State(PlaceId::Converter1), "buildable");
    EXPECT_EQ(State(PlaceId::Storage1), "locked");
    EXPECT_EQ(State(PlaceId::Storage2), "buildable");
    EXPECT_EQ(State(PlaceId::Servers), "built");
    EXPECT_EQ(PlaceView(PlaceId::Servers).transform()->Find("Building")->localScale(), engine::Vector3::One());
    EXPECT_TRUE(events.empty());
}

TEST_F(LockedPlacesServiceTest, IsUnlockedAndIsBoughtTable) {
    Place(PlaceId::Converter1, {std::make_shared<conditions::CheckCondition>(CheckId::SawPickedUp)}, "");
    Place(PlaceId::Storage1, {std::make_shared<conditions::CheckCondition>(CheckId::SawPickedUp)});
    AddPlace(PlaceId::Miners);  // a view and no entry
    save.UnlockState().Set(PlaceId::Door1, true);
    save.PayState().State().Set(PlaceId::Door1, true);
    data.PricesStrings().Set(PlaceId::Door1, "5");  // a price, and no view on this island
    Start();
    struct Case {
        PlaceId id;
        bool unlocked, bought;
    };
    // A place without a price counts as bought, and one without a condition entry as unlocked;
    // Miners has neither and is both. Door1 has no view and is neither, although the save says
    // both and a price exists.
    for (const Case& c : {Case{PlaceId::Converter1, false, true}, Case{PlaceId::Storage1, false, false},
                          Case{PlaceId::Miners, true, true}, Case{PlaceId::Door1, false, false}}) {
        EXPECT_EQ(service->IsUnlocked(c.id), c.unlocked) << places::ToString(c.id);
        EXPECT_EQ(service->IsBought(c.id), c.bought) << places::ToString(c.id);
    }
    // Asking for the view of a place that has none throws instead of returning null.
    EXPECT_THROW(service->GetStorageView(PlaceId::Door7), std::out_of_range);
}

TEST_F(LockedPlacesServiceTest, ACurrencyConditionUnlocksInsideTheAddThatReachesIt) {
    auto soft = std::make_shared<conditions::CurrencyCondition>(CurrencyId::Soft, BigValue(100));
    Place(PlaceId::Storage1, {soft});
    Start();
    std::string duringAdd;
    currencyService.Changed.Add([&](const currencies::CurrencyService::ChangeEvent&) {
        duringAdd = events.empty() ? "none" : events.back();
    });
    // The cast picks out the conditions that need the currency service; until they get it, they
    // cannot follow the balance.
    for (const auto& condition : service->GetLockedConditions())
        if (auto* setter = dynamic_cast<currencies::ISetCurrencyService*>(condition.get())) setter->SetService(currencyService);
    // Only Soft counts here: 100 Gems and 99 Soft leave the place locked, and one more Soft
    // reaches 100.
    currencyService.Add(CurrencyId::Gems, 100);
    currencyService.Add(CurrencyId::Soft, 99);
    EXPECT_EQ(State(PlaceId::Storage1), "locked");
    events.clear();
    currencyService.Add(CurrencyId::Soft, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"Unlocked Storage1"}));
    EXPECT_EQ(State(PlaceId::Storage1), "buildable");
    // Unlocking is final: a balance back at 0 does not lock the place again, and its condition has
    // left the locked list.
    currencyService.Add(CurrencyId::Soft, -100);
    EXPECT_EQ(State(PlaceId::Storage1), "buildable");
    EXPECT_TRUE(service->IsUnlocked(PlaceId::Storage1));
    EXPECT_TRUE(service->GetLockedConditions().empty());
}

TEST_F(LockedPlacesServiceTest, ExactlyTheAmountAtTheHandOverUnlocksAtOnce) {
    auto soft = std::make_shared<conditions::CurrencyCondition>(CurrencyId::Soft, BigValue(100));
    Place(PlaceId::Storage1, {soft});
    currencyService.Add(CurrencyId::Soft, 100);
    Start();
    int unlockedInScene = 0;
    PlaceView(PlaceId::Storage1).EventUnlockedInScene.Add([&] { ++unlockedInScene; });
    // The balance was reached before the condition had its service, so no later change would
    // report it. The hand over itself has to compare, and 100 against 100 counts as met.
    soft->SetService(currencyService);
    EXPECT_EQ(events, (std::vector<std::string>{"Unlocked Storage1"}));
    EXPECT_EQ(unlockedInScene, 1);
}

TEST_F(LockedPlacesServiceTest, TheTooltipJoinsTheReasonsAndRefreshesOnlyAtTheNextStop) {
    auto check = std::make_shared<conditions::CheckCondition>(CheckId::SawPickedUp);
    auto soft = std::make_shared<conditions::CurrencyCondition>(CurrencyId::Soft, BigValue("1500"));
    auto gems = std::make_shared<conditions::CurrencyCondition>(CurrencyId::Gems, BigValue("1400"));
    Place(PlaceId::Storage1, {check, soft, gems});
    Start();
    check->SetService(checks);
    soft->SetService(currencyService);
    gems->SetService(currencyService);
    auto& zone = Zone(PlaceId::Storage1, "LockedView/LockZone");
    EXPECT_FALSE(Active(PlaceId::Storage1, "LockedView/Tooltip"));
    zone.Stop();
    EXPECT_TRUE(Active(PlaceId::Storage1, "LockedView/Tooltip"));
    EXPECT_EQ(Tooltip(PlaceId::Storage1), "???\nHave 1.5a\nHave 1.4a");
    checks.SetCheck(CheckId::SawPickedUp);
    // The check is met now, but the open tooltip keeps its line, because the text is written on a
    // stop.
    EXPECT_EQ(Tooltip(PlaceId::Storage1), "???\nHave 1.5a\nHave 1.4a");
    // Moving off closes the tooltip within half a second. The next stop builds the text anew
    // without the met check, while the two currency conditions still keep the place locked.
    zone.Move();
    engine().StepSeconds(0.5f);
    EXPECT_FALSE(Active(PlaceId::Storage1, "LockedView/Tooltip"));
    zone.Stop();
    EXPECT_EQ(Tooltip(PlaceId::Storage1), "Have 1.5a\nHave 1.4a");
}

TEST_F(LockedPlacesServiceTest, BoughtAnimationHidesThePayViewThenGrowsTheBuilding) {
    Place(PlaceId::Converter1, {}, "10");
    // SetParts() takes a whole set, so the parts to keep are filled in again next to the new hide
    // delay of 0.5 seconds. It has to happen before Start().
    PlaceView(PlaceId::Converter1).SetParts([&] {
        View::Parts parts;
        parts.lockedView = Object(PlaceId::Converter1, "Locked");
        parts.view = Object(PlaceId::Converter1, "Building");
        parts.buildAblePlaceView = PlaceView(PlaceId::Converter1).BuildAblePlaceView();
        parts.lockedPlaceView = PlaceView(PlaceId::Converter1).LockedPlaceView();
        parts.hideDelay = 0.5f;
        return parts;
    }());
    Start();
    std::vector<std::string> order;
    PlaceView(PlaceId::Converter1).EventBuyInScene.Add([&] { order.push_back("buy"); });
    service->EventBought().Add([&](PlaceId) { order.push_back("bought"); });
    currencyService.Add(CurrencyId::Soft, 10);
    Zone(PlaceId::Converter1, "Pay/PayZone").Stop();
    engine().StepSeconds(kWholePriceFlight);
    // The view's own event comes first, so code that listens to the service runs after code that
    // listens to the view.
    EXPECT_EQ(order, (std::vector<std::string>{"buy", "bought"}));
    engine::Transform* pay = Object(PlaceId::Converter1, "Pay")->transform();
    // Counted from here, Pay is gone by 0.45, Building is still off at 0.75, on at 1.05 and at
    // full size by 1.85. The half second of hide delay lies between hiding and growing, which is
    // why 0.75 is still too early.
    engine().StepSeconds(0.45f);
    EXPECT_FALSE(Active(PlaceId::Converter1, "Pay"));
    EXPECT_LT(pay->localScale().x, 0.2f);
    engine().StepSeconds(0.3f);
    EXPECT_FALSE(Active(PlaceId::Converter1, "Building"));
    engine().StepSeconds(0.3f);
    EXPECT_TRUE(Active(PlaceId::Converter1, "Building"));
    EXPECT_FALSE(Active(PlaceId::Converter1, "Locked"));
    engine().StepSeconds(0.8f);
    EXPECT_EQ(Object(PlaceId::Converter1, "Building")->transform()->localScale(), engine::Vector3::One());
}

TEST_F(LockedPlacesServiceTest, WithoutABuildingTheAnimationOnlyHidesThePayView) {
    AddPlace(PlaceId::Door1, false);
    // No service is started; the view is driven directly with a null building part. It has to
    // leave out the growing step and still hide Pay and Locked.
    PlaceView(PlaceId::Door1).SetMainView(true);
    engine().StepSeconds(1.f);
    EXPECT_FALSE(Active(PlaceId::Door1, "Pay"));
    EXPECT_FALSE(Active(PlaceId::Door1, "Locked"));
}

TEST_F(LockedPlacesServiceTest, ShowPlaceRunsOnUnscaledTimeAndSwitchesTheCameraOffAlsoWhenCancelled) {
    Place(PlaceId::Converter1, {});
    Start();
    // With scaled time at 0, only unscaled time can end the shot. It lasts about two seconds: the
    // camera is on after 1.9 and off after 2.1.
    engine().SetTimeScale(0.f);
    auto shown = service->ShowPlace(PlaceId::Converter1, {});
    EXPECT_TRUE(Active(PlaceId::Converter1, "Camera"));
    engine().StepSeconds(1.9f);
    EXPECT_TRUE(Active(PlaceId::Converter1, "Camera"));
    engine().StepSeconds(0.2f);
    EXPECT_FALSE(Active(PlaceId::Converter1, "Camera"));
    EXPECT_TRUE(shown.IsCompleted());

    engine::CancellationTokenSource source;
    auto cancelled = service->ShowPlace(PlaceId::Converter1, source.Token());
    engine().StepSeconds(0.5f);
    // Half a second is well inside the two seconds, so the shot cannot have ended by itself. The
    // step after this gives the routine a frame to notice, and the camera has to go off on this
    // way out too.
    source.Cancel();
    engine().Step();
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_FALSE(Active(PlaceId::Converter1, "Camera"));
}

TEST_F(LockedPlacesServiceTest, ListenersRunOnceAndBuildConditionsWaitForTheirOwnPlace) {
    auto built = std::make_shared<conditions::BuildCondition>(PlaceId::Converter1);
    Place(PlaceId::Converter1, {}, "10");
    Place(PlaceId::Storage1, {}, "10");
    Place(PlaceId::Storage2, {built});
    AddPlace(PlaceId::Miners);
    Start();
    EXPECT_EQ(built->GetDescription(), "Build the saw mill");
    built->SetService(*service);
    int minersActions = 0, converterActions = 0;
    LockedPlaceListener miners(*service, PlaceId::Miners, [&] { ++minersActions; });
    LockedPlaceListener converter(*service, PlaceId::Converter1, [&] { ++converterActions; });
    // Miners has no price and so counts as bought already; its listener runs the action inside the
    // constructor.
    EXPECT_EQ(minersActions, 1);
    currencyService.Add(CurrencyId::Soft, 10);
    Zone(PlaceId::Storage1, "Pay/PayZone").Stop();
    engine().StepSeconds(kWholePriceFlight);
    // Storage1 is bought first to show that neither the Converter1 listener nor the build
    // condition reacts to another place.
    EXPECT_EQ(converterActions, 0);
    EXPECT_EQ(State(PlaceId::Storage2), "locked");
    // The first purchase used up its 10 Soft, so the second needs its own.
    currencyService.Add(CurrencyId::Soft, 10);
    Zone(PlaceId::Converter1, "Pay/PayZone").Stop();
    engine().StepSeconds(kWholePriceFlight);
    EXPECT_EQ(converterActions, 1);
    EXPECT_EQ(State(PlaceId::Storage2), "buildable");
    // The unlock comes last because the purchase of Converter1 causes it.
    EXPECT_EQ(events, (std::vector<std::string>{"Bought Storage1", "Bought Converter1", "Unlocked Storage2"}));
    miners.Dispose();
    converter.Dispose();
}

TEST_F(LockedPlacesServiceTest, LockedConditionsListEachSharedObjectOnce) {
    auto check = std::make_shared<conditions::CheckCondition>(CheckId::SawPickedUp);
    auto soft = std::make_shared<conditions::CurrencyCondition>(CurrencyId::Soft, BigValue(5));
    Place(PlaceId::Storage1, {check, soft});
    // Both places hold the same two objects in opposite order. The list leaves out repeats and
    // keeps the order in which it first met them, check and then soft from Storage1.
    Place(PlaceId::Storage2, {soft, check});
    Start();
    const auto conditions = service->GetLockedConditions();
    ASSERT_EQ(conditions.size(), 2u);
    EXPECT_EQ(conditions[0], check);
    EXPECT_EQ(conditions[1], soft);
}

TEST(LockedPlaceDataTest, MapsResourcesToPlacesBothWays) {
    LockedPlaceData<int> data;
    // Two resources lead to one place. Looking up by resource is exact, while the way back gives
    // the one set first, 7, and not the smallest, 3.
    data.PlaceToResId().Set(7, PlaceId::Converter2);
    data.PlaceToResId().Set(3, PlaceId::Converter2);
    PlaceId place = PlaceId::Undefined;
    EXPECT_TRUE(data.TryGetPlaceIdByResId(3, place));
    EXPECT_EQ(place, PlaceId::Converter2);
    int res = -1;
    EXPECT_TRUE(data.TryGetResIdByPlaceId(PlaceId::Converter2, res));
    EXPECT_EQ(res, 7);
    // A failed lookup still writes to the output: res goes from 7 to 0.
    EXPECT_FALSE(data.TryGetResIdByPlaceId(PlaceId::Storage1, res));
    EXPECT_EQ(res, 0);
}

}  // namespace
}  // namespace zorez::lockedplaces
