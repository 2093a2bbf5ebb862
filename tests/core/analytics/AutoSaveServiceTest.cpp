/*
 * Pins down when AutoSaveService writes the save, by counting the flushes of an in-memory store.
 * Writes come from three directions: events of places, quests and purchases, a timer of 15 game
 * seconds that writes only a dirty save, and application focus, quit or dispose. The tests drive
 * time through Ticks and look at the flush count before and after the tick that matters. Start is
 * separate from the constructor, so a test can set up its own service instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/analytics/AutoSaveService.h"
#include "core/currencies/CurrencyService.h"
#include "core/levels/LevelsService.h"
#include "core/saves/SaveData.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "tests/core/analytics/AnalyticsTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace zorez::analytics {
namespace {

using namespace analytics::testing;
using places::PlaceId;

class AutoSaveServiceTest : public zorez::testing::EngineTest {
protected:
    AutoSaveServiceTest() { save->Load(); }
    ~AutoSaveServiceTest() override {
        // Tests that build a local service leave this pointer empty.
        if (autosave) autosave->Dispose();
    }

    void Start() { autosave = AutoSaveService::Create(*save, 15.f, &places, levels, &quests); }
    int Saves() const { return store->FlushCount(); }
    // Whole seconds, one tick each, in frames of a quarter second (which add up
    // to exact seconds).
    void Ticks(int count) {
        // Four frames of 0.25 s make one tick; a quarter is exact in binary, so 15 ticks are 15 s
        // with no rounding drift.
        for (int i = 0; i < 4 * count; ++i) engine().Step(0.25f);
    }

    std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
    std::shared_ptr<saves::SaveData> save = std::make_shared<saves::SaveData>(store);
    levels::LevelsStaticData islands{{levels::LevelData{}}};
    currencies::CurrencyService currency{save->Currency()};
    levels::LevelsService levels{*save, save->LevelsSave(), islands, currency, currencies::CurrencyId::Soft};
    FakePlaces places;
    FakeQuests quests;
    std::shared_ptr<AutoSaveService> autosave;
};

TEST_F(AutoSaveServiceTest, TheFirstEventSavesAtOnceAndTheNextOnlyMarksDirty) {
    Start();
    places.unlocked.Invoke(PlaceId::Storage1);
    EXPECT_EQ(Saves(), 1);
    Ticks(1);
    quests.rewarded.Invoke(quests::QuestId::Quest_1);
    EXPECT_EQ(Saves(), 1);
    EXPECT_TRUE(save->IsDirty());
    // The dirty save is written fifteen ticks after the last forced save.
    Ticks(13);
    // 1 + 13 ticks make 14 since the forced save, one short of the period; the next tick is the
    // fifteenth.
    EXPECT_EQ(Saves(), 1);
    Ticks(1);
    EXPECT_EQ(Saves(), 2);
    EXPECT_FALSE(save->IsDirty());
}

// Ticks after the start at which the save is written; "D" marks the save dirty
// just before the tick, "E" sends an event just before it.
TEST_F(AutoSaveServiceTest, TimerTable) {
    struct Case {
        const char* script;
        std::vector<int> writes;
    };
    // An event one tick after a save is held back and only marks dirty, while one two ticks after
    // saves at once: "EE.E" writes at 1 and 4, "E.E" at 1 and 3. The period also restarts when it
    // ends with a clean save, so a D just after tick 15 waits until 30. In "E....D" the count runs
    // from the event's save, made before tick 1, so the dirty save goes out at 15.
    const Case cases[] = {
        {"...............", {}},
        {"D..............", {15}},
        {"..............D", {15}},
        {"...............D...............", {30}},
        {"EE.E", {1, 4}},
        {"E.E", {1, 3}},
        {"E....D", {1, 15}},
        {"EE...........................D", {1, 15, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        auto localStore = std::make_shared<engine::MemoryPreferenceStore>();
        auto localSave = std::make_shared<saves::SaveData>(localStore);
        localSave->Load();
        FakePlaces localPlaces;
        FakeQuests localQuests;
        auto service = AutoSaveService::Create(*localSave, 15.f, &localPlaces, levels, &localQuests);
        std::vector<int> writes;
        int tick = 0;
        // The 20 extra ticks are longer than one period, so a write still due after the script is
        // seen, and so is one that should not happen.
        for (const char step : std::string(c.script) + std::string(20, '.')) {
            // Counted before the step acts, so a write made by the event itself is booked on the
            // tick that follows it: a leading E gives 1.
            const int before = localStore->FlushCount();
            if (step == 'D') localSave->MarkDirty();
            if (step == 'E') localPlaces.bought.Invoke(PlaceId::Servers);
            Ticks(1);
            ++tick;
            if (localStore->FlushCount() > before) writes.push_back(tick);
        }
        EXPECT_EQ(writes, c.writes);
        // Disposed before the local save and fakes it refers to go out of scope, and before the
        // next case, which shares the fixture's levels.
        service->Dispose();
    }
}

TEST_F(AutoSaveServiceTest, StoppedGameTimeStopsTheTimerAndTheThrottle) {
    Start();
    places.unlocked.Invoke(PlaceId::Storage1);
    engine().SetTimeScale(0.f);
    Ticks(30);
    // No game time has passed since the first save, so this event is still throttled despite 30
    // ticks of frames.
    places.unlocked.Invoke(PlaceId::Storage2);
    save->MarkDirty();
    Ticks(30);
    EXPECT_EQ(Saves(), 1);
    engine().SetTimeScale(1.f);
    Ticks(15);
    EXPECT_EQ(Saves(), 2);
}

TEST_F(AutoSaveServiceTest, LosingFocusSavesAndRestartsTheCount) {
    Start();
    Ticks(10);
    engine().NotifyApplicationFocus(false);
    // Losing focus writes even a clean save; regaining it writes nothing.
    EXPECT_EQ(Saves(), 1);
    engine().NotifyApplicationFocus(true);
    EXPECT_EQ(Saves(), 1);
    save->MarkDirty();
    // Without the restart the count would stand at 10, and the dirty save would be written after 5
    // of these ticks.
    Ticks(14);
    EXPECT_EQ(Saves(), 1);
    Ticks(1);
    EXPECT_EQ(Saves(), 2);
}

TEST_F(AutoSaveServiceTest, QuitAndDisposeEachWriteAtMostOnce) {
    Start();
    save->MarkDirty();
    engine().NotifyApplicationQuit();
    engine().NotifyApplicationQuit();
    EXPECT_EQ(Saves(), 1);
    autosave->Dispose();
    autosave->Dispose();
    EXPECT_EQ(Saves(), 1) << "the quit save left it clean";

    // A quit save that did not verify leaves the save dirty: the dispose save writes once.
    auto other = AutoSaveService::Create(*save, 15.f, &places, levels, &quests);
    save->Currency().Add(currencies::CurrencyId::Gems, 1);
    save->MarkDirty();
    store->DropNextWrites(6);
    engine().NotifyApplicationQuit();
    EXPECT_TRUE(save->IsDirty());
    // Read here because the failed quit save may have flushed too; only the one further write of
    // the dispose matters.
    const int afterQuit = Saves();
    other->Dispose();
    other->Dispose();
    EXPECT_EQ(Saves(), afterQuit + 1);
}

TEST_F(AutoSaveServiceTest, DisposeWritesOnlyADirtySaveAndStopsListening) {
    Start();
    autosave->Dispose();
    EXPECT_EQ(Saves(), 0);
    places.unlocked.Invoke(PlaceId::Storage1);
    engine().NotifyApplicationFocus(false);
    save->MarkDirty();
    // Gives the timer loop time to resume, notice the dispose and release its reference to the
    // service.
    Ticks(20);
    EXPECT_EQ(Saves(), 0);
    EXPECT_EQ(autosave.use_count(), 1) << "the timer loop has let go";
}

TEST_F(AutoSaveServiceTest, IslandPurchaseAsksForAnEventSave) {
    Start();
    save->Currency().Add(currencies::CurrencyId::Soft, 10);
    ASSERT_TRUE(levels.TryBuyLevel());
    EXPECT_EQ(Saves(), 1);
}

// An island without places or quests still saves on its timer and its purchase.
TEST_F(AutoSaveServiceTest, WithoutPlacesOrQuestsTheTimerAndThePurchaseStillSave) {
    autosave = AutoSaveService::Create(*save, 15.f, nullptr, levels, nullptr);
    save->MarkDirty();
    Ticks(15);
    EXPECT_EQ(Saves(), 1);
    save->Currency().Add(currencies::CurrencyId::Soft, 10);
    ASSERT_TRUE(levels.TryBuyLevel());
    EXPECT_EQ(Saves(), 2);
    autosave->Dispose();
    places.unlocked.Invoke(PlaceId::Storage1);
    EXPECT_EQ(Saves(), 2);
}

}  // namespace
}  // namespace zorez::analytics
