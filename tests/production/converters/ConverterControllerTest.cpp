/*
 * Runs a real ConverterController against a recording view, a fresh save and an engine clock moved
 * by hand. Tests preset the save, call Start, load inputs and step the time, then compare the
 * save, the view's records and the events counted by the fixture. The save object outlives each
 * controller, which lets one test build several controllers over it. Conversion while away, the
 * timed loop, handing out, prices, level-ups and disposal are covered, and the last test checks
 * how the data is read.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/currencies/CurrencySaveData.h"
#include "core/currencies/CurrencyService.h"
#include "core/data/DataError.h"
#include "core/data/DataReader.h"
#include "core/resources/ResVisualData.h"
#include "core/saves/ConvertersSaves.h"
#include "engine/async/TaskCompletionSource.h"
#include "hunt/spawners/SavedUtcTime.h"
#include "production/converters/ConverterController.h"
#include "production/converters/ConverterData.h"
#include "tests/support/EngineFixture.h"

namespace zorez::production {
namespace {

using namespace std::chrono;
using numbers::BigValue;
using resources::ResId;

// Has nothing to wait for, so awaiting it takes no engine time.
engine::Task<> Done() { co_return; }

// Records what the model asks of its view; product flights land at once unless held.
class RecordingConverterView : public IConverterView {
public:
    engine::Vector3 Position() const override { return {}; }
    engine::Vector3 ServerPoint() const override { return {}; }
    views::player::StopZoneView* InStopZoneView() const override { return nullptr; }
    views::player::StopZoneView* OutStopZoneView() const override { return nullptr; }
    views::player::StopZoneView* GradeStopZoneView() const override { return nullptr; }
    void Init(engine::GameObject*, engine::GameObject*, engine::GameObject*, engine::Color,
              int inCountToConvert) override {
        initCount = inCountToConvert;
    }
    void SetIcons(engine::SpritePtr, engine::SpritePtr) override {}
    void SetOutAmount(int amount) override { outAmount = amount; }
    void SetInAmount(int amount) override { inAmount = amount; }
    engine::Task<> RemoveOne(engine::Transform*) override {
        ++removedOne;
        return Done();
    }
    engine::Task<> RemoveCount(int count, IClientResCountView*) override {
        removedCounts.push_back(count);
        return Done();
    }
    engine::Task<> AddInCount(int from, int to, tools::Delegates::GetVector) override {
        addedIn.emplace_back(from, to);
        return Done();
    }
    // Only the timed form is recorded, so the list's size is the number of conversions that were
    // shown running.
    void SetProgress(float progress, float time) override { progressTweens.emplace_back(progress, time); }
    void SetProgress(float) override {}
    void SetWorkState(bool isWorking) override { workStates.push_back(isWorking); }
    engine::Task<> ConvertOne(int) override {
        ++flights;
        // When held, the product stays in the air until the test completes `flight`. The next held
        // call replaces the source, so a test can hold one flight at a time.
        if (!holdFlights) return Done();
        flight = std::make_unique<engine::TaskCompletionSource<>>();
        return flight->GetTask();
    }

    // Amounts begin at -1 so that a zero sent by the model differs from nothing sent.
    int initCount = -1;
    int outAmount = -1;
    int inAmount = -1;
    int removedOne = 0;
    int flights = 0;
    bool holdFlights = false;
    std::unique_ptr<engine::TaskCompletionSource<>> flight;
    std::vector<int> removedCounts;
    std::vector<std::pair<int, int>> addedIn;
    std::vector<std::pair<float, float>> progressTweens;
    std::vector<bool> workStates;
};

// Res_1 into Converted_1, 3 inputs a product; 100 s, then 50 s per product; price 20 then 40;
// profit 1.5 then 2, its step costing 5 Soft.
ConverterData MakeData(int inCountToConvert = 3) {
    // Each entry holds the value at its level and the price of leaving it; the last entry costs
    // nothing because no level follows. Two entries therefore give levels 0 and 1, and a MaxLevel
    // of 1.
    const auto json = data::DataReader::Json::parse(R"({
        "inputResource": "Res_1", "outputResource": "Converted_1", "inCountToConvert": )" +
                                                    std::to_string(inCountToConvert) + R"(,
        "convertDurations": [{"price": 10, "reward": 100}, {"price": 0, "reward": 50}],
        "price": [{"price": 7, "reward": 20}, {"price": 0, "reward": 40}],
        "profitMultiplier": [{"reward": 1.5, "cost": [{"id": "Soft", "amount": 5}]}, {"reward": 2, "cost": []}]
    })");
    // The two names form the prefix of any error message, which the last test compares in full.
    return ConverterData::FromData(data::DataReader(json, "static/Converters.json", "converters[0]"));
}

class ConverterControllerTest : public testing::EngineTest {
protected:
    ConverterControllerTest() { engine().SetUtcNow(now); }
    ~ConverterControllerTest() override {
        // Tests that dispose the controller themselves also reset the pointer or leave it for this
        // call, so Dispose must bear being called twice.
        if (controller) controller->Dispose();
    }

    // Cut to whole seconds and written as year, month, day, hour, minute and second without
    // separators: `now` gives 20261227190509.
    std::string Stamp(seconds offset) const { return spawners::SavedUtcTime::Format(floor<seconds>(now + offset)); }

    ConverterController& Start() {
        controller = ConverterController::Create(view, save, data, currencyService, visuals);
        // The listeners join after Create returns, so nothing raised during creation, such as
        // products made while away, reaches these counters.
        controller->EventConverted.Add([this](int amount) { converted.push_back(amount); });
        controller->EventStopped.Add([this] { ++stopped; });
        controller->EventChanged.Add([this] { ++changed; });
        return *controller;
    }

    const system_clock::time_point now = sys_days{year{2026} / 12 / 27} + hours{19} + minutes{5} + seconds{9};
    RecordingConverterView view;
    saves::ConvertersSaves convertersSaves;
    // Shares the object held by convertersSaves, so a reset made there shows up through this
    // pointer. It must be declared after convertersSaves, which its initializer uses.
    std::shared_ptr<saves::ConverterSave> save = convertersSaves.GetConverterSave(ResId::Converted_1);
    ConverterData data = MakeData();
    currencies::CurrencySaveData currency;
    currencies::CurrencyService currencyService{currency};
    resources::ResVisualData visuals;
    std::shared_ptr<ConverterController> controller;
    std::vector<int> converted;
    int stopped = 0;
    int changed = 0;
};

TEST_F(ConverterControllerTest, TheTimeAwayMakesItsWholeConversionTimesAtOnce) {
    struct Case {
        int countIn;
        int awaySeconds;
        int made;
        int countInAfter;
        bool timerRuns;
    };
    // The products made are the smaller of the whole batches and the whole durations. 21 inputs
    // give 7 batches and 1000 s gives 10 durations, so 7 are made. 9 inputs give 3 batches but 250
    // s gives only 2 durations, so 2 are made and 3 inputs stay.
    for (const Case& c : {Case{21, 1000, 7, 0, false}, Case{9, 250, 2, 3, true}}) {
        SCOPED_TRACE(c.countIn);
        save->CountIn = c.countIn;
        save->CountOut = 4;
        save->LastConvertTime = Stamp(seconds{-c.awaySeconds});
        Start();
        EXPECT_EQ(save->CountIn, c.countInAfter);
        EXPECT_EQ(save->CountOut, 4 + c.made);
        // The stamp moves to the present in both cases, including the one with 50 s left over.
        EXPECT_EQ(save->LastConvertTime, "20261227190509");
        EXPECT_EQ(view.outAmount, 4 + c.made);
        // Products made while away go straight into the count, without a flight for each.
        EXPECT_EQ(view.flights, 0);
        // The loop runs on only where a whole batch of 3 is still loaded.
        EXPECT_EQ(controller->IsConverted(), c.timerRuns);
        controller->Dispose();
        controller.reset();
    }
}

TEST_F(ConverterControllerTest, AStampThatIsEmptyUnreadableOrAheadConvertsNothing) {
    // In order: empty, not a number, one digit short, month 13, 29 February in a common year, hour
    // 24, and a valid stamp 500 s ahead of the clock.
    for (const std::string& stamp :
         {std::string(), std::string("yesterday"), std::string("2026122719050"), std::string("20261327190509"),
          std::string("20260229190509"), std::string("20261227240509"), Stamp(seconds{500})}) {
        SCOPED_TRACE(stamp);
        save->CountIn = 21;
        save->CountOut = 0;
        save->LastConvertTime = stamp;
        Start();
        EXPECT_EQ(save->CountIn, 21);
        EXPECT_EQ(save->CountOut, 0);
        // The rejected stamp is left as it was, not replaced by the present time.
        EXPECT_EQ(save->LastConvertTime, stamp);
        controller->Dispose();
        controller.reset();
    }
}

TEST_F(ConverterControllerTest, LoadedInputsTurnIntoProductsOneConversionTimeApartUntilABatchIsShort) {
    Start();
    controller->AddIn(10, [] { return engine::Vector3(); });
    // 10 inputs hold three whole batches of 3; the tenth input is left over.
    EXPECT_EQ(controller->ConvertableCount(), 3);
    EXPECT_TRUE(controller->IsConverted());
    // The steps stop a second short of the 100 s mark and a second past it, so the check does not
    // hang on the exact frame of the conversion.
    engine().StepSeconds(99.f);
    EXPECT_EQ(save->CountOut, 0);
    engine().StepSeconds(2.f);
    EXPECT_EQ(save->CountOut, 1);
    EXPECT_EQ(save->CountIn, 7);
    // At 401 s the second and third products are done. One input remains, less than a batch, so
    // the loop ends by itself.
    engine().StepSeconds(300.f);
    EXPECT_EQ(save->CountOut, 3);
    EXPECT_EQ(save->CountIn, 1);
    EXPECT_EQ(converted, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(controller->IsConverted());
    // The first false is sent while the controller is created, true comes with the load, and the
    // last false when the loop stops.
    EXPECT_EQ(view.workStates, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(view.progressTweens.size(), 3u);
    EXPECT_EQ(view.inAmount, 1);
    EXPECT_EQ(view.outAmount, 3);
}

TEST_F(ConverterControllerTest, TwoLoadsInARowRunOneLoop) {
    Start();
    const auto bag = [] { return engine::Vector3(1.f, 2.f, 3.f); };
    controller->AddIn(3, bag);
    controller->AddIn(3, bag);
    // Each pair is the loaded count before and after, so the second load continues from the first.
    EXPECT_EQ(view.addedIn, (std::vector<std::pair<int, int>>{{0, 3}, {3, 6}}));
    EXPECT_EQ(changed, 2);
    engine().StepSeconds(101.f);
    EXPECT_EQ(save->CountOut, 1);
    // A second loop started by the second load would have sent two products by now.
    EXPECT_EQ(view.flights, 1);
    engine().StepSeconds(100.f);
    EXPECT_EQ(save->CountOut, 2);
    EXPECT_EQ(stopped, 1);
}

TEST_F(ConverterControllerTest, LoadingNothingChangesNothing) {
    Start();
    controller->AddIn(0, [] { return engine::Vector3(); });
    EXPECT_EQ(changed, 0);
    EXPECT_TRUE(view.addedIn.empty());
    EXPECT_FALSE(controller->IsConverted());
}

TEST_F(ConverterControllerTest, HandingOutNeverGivesMoreThanIsWaiting) {
    save->CountOut = 2;
    Start();
    // The request for 5 is cut to the 2 waiting, and the view is told the cut number.
    controller->GetOut(5, nullptr);
    EXPECT_EQ(save->CountOut, 0);
    EXPECT_EQ(view.removedCounts, std::vector<int>{2});
    EXPECT_EQ(changed, 1);
    // With nothing waiting, neither the view nor EventChanged is called.
    controller->GetOut(5, nullptr);
    EXPECT_EQ(view.removedCounts.size(), 1u);
    EXPECT_EQ(changed, 1);

    // Written behind the controller's back: the handout works because the controller reads the
    // count from the save.
    save->CountOut = 1;
    controller->GetOutOne(nullptr);
    EXPECT_EQ(save->CountOut, 0);
    EXPECT_EQ(view.removedOne, 1);
    EXPECT_EQ(changed, 2);
}

TEST_F(ConverterControllerTest, ThePriceIsThePriceLevelTimesTheProfitFactorAndFollowsLevelUps) {
    Start();
    std::vector<std::pair<ResId, BigValue>> prices;
    controller->EventPriceChanged.Add([&](ResId id, const BigValue& price) { prices.emplace_back(id, price); });
    // Price level 0 is 20 and the profit factor 1.5, which makes 30.
    EXPECT_EQ(controller->GetPrice(), BigValue(30));
    // Exactly enough for both steps: 5 for the profit factor and 7 for the price.
    currencyService.Add(currencies::CurrencyId::Soft, BigValue(12));
    ASSERT_TRUE(controller->PriceMultiplierLevelUpService().TryLevelUp());
    // 20 times 2 after the profit step; the price step then makes it 40 times 2, or 80.
    EXPECT_EQ(controller->GetPrice(), BigValue(40));
    ASSERT_TRUE(controller->PriceLevelUpService().TryLevelUp());
    EXPECT_EQ(controller->GetPrice(), BigValue(80));
    // Each level-up raises the event once, with the combined price rather than the value of its
    // own table.
    EXPECT_EQ(prices, (std::vector<std::pair<ResId, BigValue>>{{ResId::Converted_1, BigValue(40)},
                                                               {ResId::Converted_1, BigValue(80)}}));
    EXPECT_EQ(save->ProfitLevel->Value, 1);
    EXPECT_EQ(save->PriceLevel->Value, 1);
    EXPECT_EQ(controller->MaxLevel(), 1);
}

TEST_F(ConverterControllerTest, AShorterConversionTimeAppliesFromTheNextProduct) {
    Start();
    currencyService.Add(currencies::CurrencyId::Soft, BigValue(10));
    controller->AddIn(6, [] { return engine::Vector3(); });
    engine().StepSeconds(10.f);
    // Bought 10 s into the first conversion, which still takes its full 100 s.
    ASSERT_TRUE(controller->ConvertDurationLevelUpService().TryLevelUp());
    engine().StepSeconds(89.f);
    EXPECT_EQ(save->CountOut, 0);
    engine().StepSeconds(2.f);
    EXPECT_EQ(save->CountOut, 1);
    // The second product uses the new 50 s duration: the clock is at 151 s, while the old duration
    // would have needed 200 s.
    engine().StepSeconds(50.f);
    EXPECT_EQ(save->CountOut, 2);
}

TEST_F(ConverterControllerTest, DisposingEndsTheLoopQuietly) {
    Start();
    controller->AddIn(9, [] { return engine::Vector3(); });
    engine().StepSeconds(50.f);
    controller->Dispose();
    engine().StepSeconds(500.f);
    EXPECT_EQ(save->CountOut, 0);
    // Inputs leave the save only when their product is counted, so a conversion cut short at 50 s
    // loses none of the 9.
    EXPECT_EQ(save->CountIn, 9);
    // EventStopped tells of a loop that ran out of inputs, not of disposal.
    EXPECT_EQ(stopped, 0);
    controller.reset();
}

TEST_F(ConverterControllerTest, AProductLandingAfterTheIslandWasBoughtCountsNothing) {
    // The save is reset when the island is bought; the island's converters go with its scene a little later.
    for (const bool disposed : {true, false}) {
        SCOPED_TRACE(disposed);
        view.holdFlights = true;
        Start();
        controller->AddIn(3, [] { return engine::Vector3(); });
        // The 100 s are over and the product is in the air, but it is not yet counted because the
        // flight is held.
        engine().StepSeconds(101.f);
        ASSERT_TRUE(view.flight);
        convertersSaves.ResetLevelSaves();
        if (disposed) controller->Dispose();
        // Taken out of the view first, because finishing the task can resume the controller, and
        // another ConvertOne would replace the source while it is still in use.
        auto flight = std::move(view.flight);
        flight->TrySetResult();
        EXPECT_EQ(save->CountIn, 0);
        EXPECT_EQ(save->CountOut, 0);
        EXPECT_TRUE(converted.empty());
        // An empty stamp shows that the late landing did not write the time into the reset save.
        EXPECT_EQ(save->LastConvertTime, "");
        if (disposed) {
            EXPECT_EQ(stopped, 0);
        } else {
            controller->Dispose();
        }
        controller.reset();
    }
}

TEST(ConverterDataTest, ReadsItsTablesAndRefusesABatchOfNoInputs) {
    const ConverterData data = MakeData();
    EXPECT_EQ(data.InputResource(), ResId::Res_1);
    EXPECT_EQ(data.OutputResource(), ResId::Converted_1);
    EXPECT_EQ(data.InCountToConvert(), 3);
    EXPECT_FLOAT_EQ(data.ConvertDurations().GetData(1), 50.f);
    EXPECT_EQ(data.MaxLevel(), 1);
    try {
        MakeData(0);
        // Reached only if a batch size of 0 is accepted.
        FAIL() << "no error";
    } catch (const data::DataError& error) {
        EXPECT_STREQ(error.what(), "static/Converters.json: converters[0].inCountToConvert: must be 1 or more");
    }
}

}  // namespace
}  // namespace zorez::production
