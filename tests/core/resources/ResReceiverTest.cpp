/*
 * Checks a bag of resources with a size limit, which keeps its counts in a save object. The
 * fixture writes change notices and full notices as text into one list, so the tests compare their
 * order as well as their content. Amounts added straight to the save raise no notice, which lets a
 * test set up a bag quietly. The last two tests cover a single resource count and the lookup of
 * display data.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/resources/ResCount.h"
#include "core/resources/ResReceiver.h"
#include "core/resources/ResVisualData.h"

namespace zorez::resources {
namespace {

class ResReceiverTest : public ::testing::Test {
protected:
    ResReceiverTest() {
        bag.Changed.Add([this](const ResChangeEvent& change) {
            events.push_back(ToString(change.Id()) + " " + std::to_string(change.PreviousAmount()) + "->" +
                             std::to_string(change.NewAmount()));
        });
        bag.EventFull.Add([this] { events.push_back("full"); });
    }

    // A bag of size 10 holding 4 Res_1 and 3 Res_2.
    void FillExample() {
        // Filling the save directly keeps the event list empty. The total is 7, which leaves 3
        // places.
        bag.SetSize(10);
        save.Add(ResId::Res_1, 4);
        save.Add(ResId::Res_2, 3);
    }

    ResSave save;
    ResReceiver bag{save};
    std::vector<std::string> events;
};

TEST_F(ResReceiverTest, PutAddsWhatFitsAndThenTheBagIsFull) {
    FillExample();
    EXPECT_EQ(bag.SizeLeft(), 3);
    // Five are offered and three fit. The return value is the amount really added, and the change
    // is reported before the full notice.
    EXPECT_EQ(bag.Put(ResId::Res_3, 5), 3);
    EXPECT_EQ(events, (std::vector<std::string>{"Res_3 0->3", "full"}));
    events.clear();
    // A refused TryPut raises nothing, not even the full notice, although the bag is full.
    EXPECT_FALSE(bag.TryPut(ResId::Res_1, 1));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(bag.IsFull());
}

TEST_F(ResReceiverTest, TryPutIsAllOrNothing) {
    bag.SetSize(10);
    save.Add(ResId::Res_1, 7);
    // Four do not fit into the three free places, so none are added. Three fit exactly and fill
    // the bag.
    EXPECT_FALSE(bag.TryPut(ResCount(ResId::Res_2, 4)));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(bag.TryPut(ResId::Res_1, 3));
    EXPECT_EQ(events, (std::vector<std::string>{"Res_1 7->10", "full"}));
}

TEST_F(ResReceiverTest, GetTakesWhatIsThereAndStillReportsZero) {
    FillExample();
    struct Case {
        ResId id;
        int max;
        int taken;
        std::vector<std::string> expected;
    };
    // The cases share one bag and depend on their order: the second finds Res_2 already emptied by
    // the first and still reports 0->0.
    const Case cases[] = {
        {ResId::Res_2, 10, 3, {"Res_2 3->0"}},
        {ResId::Res_2, 10, 0, {"Res_2 0->0"}},
        {ResId::Res_1, 1, 1, {"Res_1 4->3"}},
    };
    for (const Case& c : cases) {
        events.clear();
        EXPECT_EQ(bag.Get(c.id, c.max), c.taken);
        EXPECT_EQ(events, c.expected);
    }
    EXPECT_EQ(bag.GetIds(), std::vector<ResId>{ResId::Res_1});

    // On a full bag a get of nothing also says it is full.
    bag.SetSize(3);
    events.clear();
    // Three Res_1 are left, which is exactly the new size, so the bag counts as full.
    EXPECT_EQ(bag.Get(ResId::Res_5, 2), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"Res_5 0->0", "full"}));
}

TEST_F(ResReceiverTest, PutOnABagSetBelowItsTotalAddsNothing) {
    FillExample();
    bag.SetSize(5);
    // The room left is 5 - 7 = -2. Put treats that as no room instead of taking two away, and
    // still raises both notices.
    EXPECT_EQ(bag.SizeLeft(), -2);
    EXPECT_EQ(bag.Put(ResId::Res_1, 4), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"Res_1 4->4", "full"}));
}

TEST_F(ResReceiverTest, ClearEmptiesKindByKindInEntryOrder) {
    save.Add(ResId::Converted_2, 2);
    save.Add(ResId::Res_4, 1);
    // The size is still 0, so the bag counts as full after each kind is removed, even once the
    // total has reached 0.
    bag.Clear();
    EXPECT_EQ(events, (std::vector<std::string>{"Converted_2 2->0", "full", "Res_4 1->0", "full"}));
    EXPECT_EQ(bag.TotalCount(), 0);
}

TEST_F(ResReceiverTest, ANewBagOfSizeZeroIsFullAndEmpty) {
    // Full means that the total has reached the size, so 0 of 0 is full and empty at once. Adding
    // nothing is still allowed.
    EXPECT_TRUE(bag.IsFull());
    EXPECT_TRUE(bag.IsEmpty());
    EXPECT_TRUE(bag.IsEmpty(ResId::Res_1));
    EXPECT_TRUE(bag.IsCanAdd(0));
    EXPECT_FALSE(bag.IsCanAdd(1));
}

TEST_F(ResReceiverTest, DisposeDropsChangeListenersButKeepsFullListeners) {
    bag.Dispose();
    // Nothing fits, but Put would normally raise both notices. Only the full one still has a
    // listener.
    bag.Put(ResId::Res_1, 1);
    EXPECT_EQ(events, std::vector<std::string>{"full"});
}

TEST(ResCountTest, RemoveNeverGoesBelowZero) {
    ResCount count(ResId::Res_1, 3);
    count.Remove(5);
    EXPECT_EQ(count.Count(), 0);
    // A default count holds one, not zero.
    EXPECT_EQ(ResCount().Count(), 1);
}

TEST(ResVisualDataTest, MissingEntriesGiveDefaults) {
    ResVisualData data;
    data.ResColors().Set(ResId::Res_1, engine::Color(1.f, 0.f, 0.f));
    data.ResNameKeys().Set(ResId::Res_1, "Res.Wood");
    // A missing color reads as white, a missing name key as empty text, and a missing icon or
    // animation as null.
    EXPECT_EQ(data.GetColor(ResId::Res_2), engine::Color::White());
    EXPECT_EQ(data.GetColor(ResId::Res_1), engine::Color::Red());
    EXPECT_EQ(data.GetNameKey(ResId::Res_2), "");
    EXPECT_EQ(data.GetNameKey(ResId::Res_1), "Res.Wood");
    EXPECT_EQ(data.GetIcon(ResId::Res_1), nullptr);
    EXPECT_EQ(data.GetAnimation(ResId::Res_1), nullptr);
    EXPECT_EQ(data.AnimMaxCount(), 10);
}

}  // namespace
}  // namespace zorez::resources
