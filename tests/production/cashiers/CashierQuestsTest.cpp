/*
 * Runs quests against a working cashiers service and checks that they follow its events between
 * OnStarted and OnEnded. Sales go through a real desk, so the sell quest sees what the service
 * raises, while the speed quest reacts to a purchase of a serve-time level. Each quest receives
 * its services before it is started.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/saves/QuestsSaveData.h"
#include "guidance/quests/types/QuestGradeCashierSpeed.h"
#include "guidance/quests/types/QuestSell.h"
#include "tests/production/cashiers/CashierTestSupport.h"

namespace zorez::production::testing {
namespace {

using currencies::CurrencyId;
using quests::QuestId;
using resources::ResCount;
using resources::ResId;

// The quests that count the desks: sales of one product and the serve-time grade.
class CashierQuestsTest : public CashiersWorld {
protected:
    CashierQuestsTest() {
        // Set before Open because the service is created from this save.
        save->Employees()->Value = 1;
        Open();
    }
    void Sell(std::vector<ResCount> order) {
        CashierController& desk = *service->Cashiers()[0];
        const auto client = Client({-4.f, 0.f, 1.f}, std::move(order));
        desk.AddOrder(client);
        engine::Forget(desk.ProcessOrder(client));
        // The serve time starts at 4 s, so 4.1 s carries the forgotten order task past its end
        // before Sell returns.
        engine().StepSeconds(4.1f);
    }

    saves::QuestsSaveData questsSave;
    saves::IntCountService<QuestId> counters{questsSave.CountableQuests()};
};

TEST_F(CashierQuestsTest, ASellQuestCountsOnlySalesOfItsProduct) {
    quests::QuestSell quest(ResId::Converted_1);
    quest.SetId(QuestId::Quest_5);
    quest.SetMaxCount(4);
    quest.SetService(counters);
    quest.SetService(*service);
    int updates = 0;
    quest.OnQuestCounterUpdate.Add([&](quests::BaseQuest&) { ++updates; });
    quest.OnStarted();
    Sell({ResCount(ResId::Converted_1, 3), ResCount(ResId::Converted_2, 2)});
    // Three of the ordered items are Converted_1 and count; the two Converted_2 do not, or the
    // text would be 5/4.
    EXPECT_EQ(quest.ProgressText(), "3/4");
    EXPECT_EQ(updates, 1);
    service->EventSell.Invoke(ResCount(ResId::Converted_1, 0));
    EXPECT_EQ(updates, 1) << "a sale of nothing is ignored";
    quest.OnEnded();
    // One more counted sale would bring the total to 4, so a count of 3 shows that OnEnded stopped
    // the listening.
    Sell({ResCount(ResId::Converted_1, 1)});
    EXPECT_EQ(quest.Count(), 3);
}

TEST_F(CashierQuestsTest, TheCashierSpeedQuestReadsTheServeTimeLevel) {
    quests::QuestGradeCashierSpeed quest;
    quest.SetService(*service);
    int updates = 0;
    quest.OnQuestCounterUpdate.Add([&](quests::BaseQuest&) { ++updates; });
    quest.OnStarted();
    EXPECT_FALSE(quest.IsDone());
    // Covers the price of 100 that the fixture sets for the first serve-time level.
    Give(CurrencyId::Soft, 200);
    ASSERT_TRUE(service->ServeTimeLevelUpService().TryLevelUp());
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(quest.IsDone());
    quest.OnEnded();
    EXPECT_FALSE(service->ServeTimeLevelUpService().EventLevelReached().HasListeners());
}

}  // namespace
}  // namespace zorez::production::testing
