// The island fixture first (see IslandHuntTest.cpp).
#include "tests/game/IslandFixture.h"

#include <vector>

#include "engine/scene/Transform.h"

namespace {

using zorez::currencies::CurrencyId;
using zorez::places::PlaceId;
using zorez::quests::QuestId;

class IslandQuestsTest : public zorez::testing::IslandTest {};

// On the tutorial island the player hunts givers and buys the first converter's
// and the first storage's places; the three quests of the first pack complete,
// their stars reach the progression from the rows' complete buttons and the
// pack reward starts the next pack.
TEST_F(IslandQuestsTest, QuestsCompleteFromPlayAndTheirStarsReachTheProgression) {
    zorez::game::Game* game = &OpenIsland(kIsland1);
    ASSERT_TRUE(game->IsInitialized());
    const auto& services = game->Services();
    auto& quests = *services.questsService;
    auto& menu = *game->QuestsUIMenuController()->QuestsMenu();
    auto* level = &Level();
    auto& player = Player();
    int completed = 0;
    quests.EventQuestCompleted().Add([&](QuestId) { ++completed; });

    game->QuestsUIMenuController()->Start();
    ASSERT_EQ(quests.GetCurrentQuestsIds(),
              (std::vector<QuestId>{QuestId::Quest_1, QuestId::Quest_2, QuestId::Quest_3}));
    auto& gather = quests.GetQuest(QuestId::Quest_1);

    // The hunt: the player stays just behind a giver until the bag has gathered enough.
    auto& givers = *services.giversGenerationService;
    givers.StartGeneration();
    for (int step = 0; step < 1200 && !gather.IsDone(); ++step) {
        zorez::givers::GiversGenerationService::GiverPtr giver;
        if (givers.TryGetFirstUnit(zorez::givers::GiverId::Giver1, giver))
            player.SetPosition(giver->Position() - player.transform()->forward() * 0.8f);
        engine().StepSeconds(0.1f);
    }
    ASSERT_TRUE(gather.IsDone()) << gather.ProgressText();

    // The builds: the player pays the first converter's place, then the storage's.
    auto& input = *zorez::input::InputController::Shared();
    auto buy = [&](PlaceId id) {
        auto& place = static_cast<zorez::views::buildableplace::BaseLockedPlaceView&>(
            *level->LockedPlaceViews().Find(id)[0]);
        services.currencyService->Add(CurrencyId::Soft, 100);
        input.OnMovePointerDown();
        player.SetPosition(place.transform()->Find("Pay/StopZone")->position());
        engine().StepSeconds(0.15f);
        input.OnMovePointerUp();
        engine().StepSeconds(4.f);
        return services.lockedPlacesService->IsBought(id);
    };
    ASSERT_TRUE(buy(PlaceId::Converter1));
    ASSERT_TRUE(buy(PlaceId::Storage1));
    EXPECT_EQ(completed, 3);

    // The rewards, from the quest list.
    auto& list = *menu.QuestsUIMenuView();
    const int stars = services.progressionService->GetTotalStarsCount();
    menu.CurrentQuestView()->Button()->Press();
    ASSERT_TRUE(list.IsMenuActive());
    for (auto* row : list.Views())
        if (row->gameObject()->activeSelf() && row->CompleteButton()->gameObject()->activeSelf())
            row->CompleteButton()->Press();
    EXPECT_EQ(services.progressionService->GetTotalStarsCount(), stars + 3);
    EXPECT_EQ(game->SaveData()->QuestsSaveData().IsRewardedCatalog().TotalCount(), 3);

    const auto soft = services.currencyService->Count(CurrencyId::Soft);
    list.GetRewardButton()->Press();
    menu.RewardMenuView()->CloseButton()->Press();
    EXPECT_EQ(services.currencyService->Count(CurrencyId::Soft), soft + zorez::numbers::BigValue(50));
    EXPECT_EQ(quests.Level(), 1);
    EXPECT_EQ(game->SaveData()->QuestsSaveData().Level(), 1);
    EXPECT_EQ(list.Views()[0]->Id(), QuestId::Quest_4);
}

// On island 2 with the servers' and miners' places bought, the hired workers'
// grade quests have their services from the hand-over: the running one
// completes when its grade is bought, the waiting one already reads its grade,
// and a quest shows the miners' place through that place's camera.
TEST_F(IslandQuestsTest, HiredWorkersGradeQuestsFollowTheirGradesOnIsland2) {
    EditSave([](zorez::saves::SaveData& save) {
        Buy(save, {PlaceId::Converter1, PlaceId::Storage1, PlaceId::CashierGrades, PlaceId::Servers,
                   PlaceId::Converter2, PlaceId::Storage2, PlaceId::Miners});
        for (int level = 0; level < 4; ++level) save.QuestsSaveData().NextLevel();
    });
    zorez::game::Game* game = &OpenIsland(kIsland2);
    ASSERT_TRUE(game->IsInitialized());
    const auto& services = game->Services();
    auto& quests = *services.questsService;
    std::vector<QuestId> completed;
    quests.EventQuestCompleted().Add([&](QuestId id) { completed.push_back(id); });
    game->QuestsUIMenuController()->Start();
    auto& damage = quests.GetQuest(QuestId::Quest_41);
    auto& speed = quests.GetQuest(QuestId::Quest_40);
    ASSERT_FALSE(damage.IsDone());
    EXPECT_EQ(damage.Count(), 0);

    services.currencyService->Add(CurrencyId::Soft, zorez::numbers::BigValue::FromCompact("10a"));
    ASSERT_TRUE(services.minersService->DamageLevelUpService().TryLevelUp());
    EXPECT_EQ(completed, std::vector<QuestId>{QuestId::Quest_41});
    ASSERT_TRUE(services.storageWorkersService->RunSpeedLevelUpService().TryLevelUp());
    EXPECT_EQ(speed.Count(), 1) << "a quest of an earlier pack reads the grade too";

    auto& miners = static_cast<zorez::views::buildableplace::BaseLockedPlaceView&>(
        *Level().LockedPlaceViews().Find(PlaceId::Miners)[0]);
    engine::Task<> shown = damage.ShowPlace({});
    EXPECT_FALSE(shown.IsFaulted());
    EXPECT_TRUE(miners.transform()->Find("Camera")->gameObject()->activeSelf());
    engine().StepSeconds(3.2f);
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_FALSE(miners.transform()->Find("Camera")->gameObject()->activeSelf());
}

// On the tutorial island's second pack the player keeps the desk while
// clients buy juice from the stocked shelf: the sell quest counts those sales
// into the quest save, completes, and its reward reaches the progression.
TEST_F(IslandQuestsTest, ASellQuestCompletesFromRealSales) {
    EditSave([](zorez::saves::SaveData& save) {
        Buy(save, {PlaceId::Converter1, PlaceId::Storage1});
        save.StorageSaveData().GetStorage(zorez::resources::ResId::Converted_1)->Count = 40;
        save.QuestsSaveData().NextLevel();
    });
    zorez::game::Game& game = OpenIsland(kIsland1);
    const auto& services = game.Services();
    auto& quests = *services.questsService;
    std::vector<QuestId> completed;
    quests.EventQuestCompleted().Add([&](QuestId id) { completed.push_back(id); });
    game.QuestsUIMenuController()->Start();
    auto& sell = quests.GetQuest(QuestId::Quest_13);
    ASSERT_EQ(sell.ProgressText(), "0/10");

    int sold = 0;
    services.cashiersService->EventSell.Add([&sold](const zorez::resources::ResCount& sale) { sold += sale.Count(); });
    zorez::testing::VisitSpot(engine(), Player(), Level().Cashiers()->StopZoneView()->Position(), 0.2f);
    services.clientsService->StartGeneration();
    for (int second = 0; second < 900 && !sell.IsDone(); ++second) engine().StepSeconds(1.f);
    ASSERT_TRUE(sell.IsDone()) << sell.ProgressText();
    EXPECT_EQ(completed, std::vector<QuestId>{QuestId::Quest_13});
    const int counted = game.SaveData()->QuestsSaveData().CountableQuests().Count(QuestId::Quest_13);
    EXPECT_GE(counted, 10);
    EXPECT_LE(counted, sold) << "sales of juice only, each counted once";
    EXPECT_EQ(game.SaveData()->StorageSaveData().GetStorage(zorez::resources::ResId::Converted_1)->Count, 40 - sold)
        << "sold from the shelf";

    const int stars = services.progressionService->GetTotalStarsCount();
    quests.MarkAsRewarded(QuestId::Quest_13, {});
    EXPECT_EQ(services.progressionService->GetTotalStarsCount(), stars + 1);
    ExpectNoError();
}

}  // namespace
