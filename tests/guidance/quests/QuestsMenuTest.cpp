/*
 * Runs the quest menu's controller over the HUD scene that ships with the data, and checks what
 * the player would see. Progress enters through the world's bag and currency, the service raises
 * its events, the controller updates rows, main panel, toast and reward popup, and the tests press
 * buttons to send rewards back the other way. The fixture builds everything but leaves
 * controller->Start to each test. Views belong to the loaded scene, so they are usable only while
 * it is loaded.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/currencies/CurrencyStaticData.h"
#include "core/hud/HudComponents.h"
#include "core/hud/UIContainer.h"
#include "engine/EngineComponents.h"
#include "engine/async/Awaiters.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "framework/localization/LocalizationManager.h"
#include "guidance/quests/QuestsUIMenuController.h"
#include "tests/guidance/quests/QuestsTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace zorez::quests {
namespace {

using currencies::CurrencyId;
using localization::LocalizationManager;
using numbers::BigValue;
using resources::ResId;
using views::quests::QuestUIView;
using namespace testing;

// Its progress is set by the test; showing its place takes 3 s of game time.
class PlacedQuest : public BaseQuest {
public:
    // The quests that run are clones of the prototypes, so the clone must keep this type, or its
    // ShowPlace would be lost.
    std::shared_ptr<BaseQuest> Clone() const override { return std::make_shared<PlacedQuest>(*this); }
    // Stays below the target, so this quest cannot be finished by progress; tests flag it as
    // rewarded in the save instead.
    std::int32_t Count() const override { return 0; }
    std::string GetDescription() const override { return "placed"; }
    void OnStarted() override {}
    void OnEnded() override {}
    // The token is passed on to the delay, so cancelling it can end the wait before the 3 s are
    // over.
    engine::Task<> ShowPlace(engine::CancellationToken token) override {
        co_await engine::Delay(3.f, token);
    }
};

// A missing part counts as not shown. Only the object's own flag is read, not its parents', which
// is why rows can count as shown while the list around them is closed.
bool Shown(const engine::Component* part) { return part != nullptr && part->gameObject()->activeSelf(); }

// The islands' authored HUD with its quest menu, over a pack of three quests
// (gather 3 Res_1, hold 5 Soft, a quest with a place) and a pack of one.
class QuestsMenuTest : public zorez::testing::EngineTest {
protected:
    // The component types are registered before the scene that uses them is loaded, and the
    // language is read before the controller fills any text. The quest data is complete before the
    // service is made over it.
    QuestsMenuTest() {
        engine::RegisterEngineComponents();
        RegisterHudComponents();
        LocalizationManager::Reset();
        LocalizationManager::Read("Localization");
        std::ifstream file(std::string(ZOREZ_DATA_DIR) + "/scenes/common/hud.json");
        nlohmann::json hud = nlohmann::json::parse(file);
        hudScene = engine().Scenes().LoadFromDescription("hud.json", 7, hud, false);
        menu = engine().FindFirstObjectByType<views::hud::UIContainer>()->QuestsMenu();

        world.data->SetQuest(QuestId::Quest_1, Gather(ResId::Res_1, 3));
        world.data->SetQuest(QuestId::Quest_2, Currency("5"));
        world.data->SetQuest(QuestId::Quest_3, std::make_shared<PlacedQuest>());
        world.data->SetQuest(QuestId::Quest_4, Gather(ResId::Res_2, 1));
        // Two prices in one reward, so that the payout needs two popups; the second pack has a
        // single one.
        world.data->AddLevel({QuestId::Quest_1, QuestId::Quest_2, QuestId::Quest_3},
                             {{CurrencyId::Soft, 10}, {CurrencyId::Gems, 2}});
        world.data->AddLevel({QuestId::Quest_4}, {{CurrencyId::Soft, 20}});
        world.data->AddIcon(Gather(ResId::Res_1, 1), engine::Sprite::Create("gather"));
        service = world.MakeService();
        controller = std::make_shared<QuestsUIMenuController>(*menu, *service, world.currency, currencies);
    }
    // Taken down in the reverse order of creation: the controller works on the service, so it goes
    // first.
    ~QuestsMenuTest() override {
        controller->Dispose();
        service->Dispose();
        LocalizationManager::Reset();
    }

    views::quests::QuestsUIMenuView& List() { return *menu->QuestsUIMenuView(); }
    // The index is the view's place in the list of views, which does not change when a row moves
    // among its siblings. Row(0) is still Quest_1 after that row has sunk to the bottom.
    QuestUIView& Row(int index) { return *List().Views()[static_cast<std::size_t>(index)]; }
    // The marker tells a missing text component from one whose text is empty.
    std::string Text(engine::Text* text) { return text != nullptr ? text->text() : "<none>"; }
    // The player opens the list and presses the row's complete button.
    void Complete(int index) {
        menu->ShowMenu();
        Row(index).CompleteButton()->Press();
    }
    void GetReward() {
        menu->ShowMenu();
        List().GetRewardButton()->Press();
    }
    // Leaves the first pack fully rewarded and its reward ready to be taken.
    void FinishFirstPack() {
        world.bag.Put(ResId::Res_1, 3);
        world.currency.Add(CurrencyId::Soft, 5);
        // Written straight into the save because this quest cannot reach its target. It comes
        // before the two presses, so that the last of them already finds the whole pack rewarded.
        world.save.SetRewardedState(QuestId::Quest_3, true);
        Complete(0);
        Complete(1);
    }
    engine::Button* Close() { return menu->RewardMenuView()->CloseButton(); }

    engine::Scene* hudScene = nullptr;
    views::quests::QuestsMenu* menu = nullptr;
    QuestsWorld world;
    currencies::CurrencyStaticData currencies;
    std::unique_ptr<QuestsService> service;
    std::shared_ptr<QuestsUIMenuController> controller;
};

TEST_F(QuestsMenuTest, StartShowsThePanelAndOneRowPerQuestOfThePack) {
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(menu->RewardMenuView()));
    EXPECT_FALSE(Shown(menu->QuestCompleteView()));
    controller->Start();
    EXPECT_TRUE(menu->gameObject()->activeSelf());
    EXPECT_FALSE(List().IsMenuActive()) << "the list opens when the panel is pressed";
    // The scene holds five rows whatever the size of the pack. The pack of three uses the first
    // three and the other two stay hidden.
    ASSERT_EQ(List().Views().size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Shown(&Row(i)), i < 3) << i;
    EXPECT_EQ(Row(0).Id(), QuestId::Quest_1);
    EXPECT_EQ(Text(Row(0).CountText()), "0/3");
    // The text ends in a space because the name of the resource comes out empty in this setup.
    EXPECT_EQ(Text(Row(0).DescriptionText()), "Gather 3 ");
    EXPECT_EQ(Text(Row(1).CountText()), "0/5");
    EXPECT_TRUE(Shown(Row(0).FindButton()));
    EXPECT_FALSE(Shown(Row(0).CompleteButton()));
    EXPECT_EQ(Text(List().CurrentQuestsProgressText()), "0 / 3");
    // The total fits 2 packs times the 3 quests of the current pack, and not the 4 quests that
    // exist. It therefore changes from pack to pack.
    EXPECT_EQ(Text(List().GlobalQuestsProgressText()), "0 / 6");
    EXPECT_FALSE(Shown(List().GetRewardButton()));
    EXPECT_EQ(Text(List().RewardView()->CountText()), "10") << "the first price is previewed";
    EXPECT_EQ(Text(menu->CurrentQuestView()->ProgressText()), "0/3");

    int shown = 0;
    List().EventShowMenu.Add([&] { ++shown; });
    menu->CurrentQuestView()->Button()->Press();
    EXPECT_TRUE(List().IsMenuActive());
    EXPECT_EQ(shown, 1);
}

TEST_F(QuestsMenuTest, ADoneQuestIsRewardedFromItsRow) {
    controller->Start();
    world.bag.Put(ResId::Res_1, 3);
    EXPECT_TRUE(Shown(Row(0).CompleteButton()));
    EXPECT_FALSE(Shown(Row(0).FindButton()));
    // A done row waiting for its reward sits at index 1, and once rewarded it moves to index 4,
    // the end of the list.
    EXPECT_EQ(Row(0).transform()->GetSiblingIndex(), 1);
    EXPECT_TRUE(Shown(menu->QuestCompleteView()));
    EXPECT_EQ(Text(menu->QuestCompleteView()->DescriptionText()), "Gather 3 ");

    Complete(0);
    EXPECT_EQ(world.progression.GetTotalStarsCount(), 1);
    EXPECT_TRUE(Row(0).DoneMark()->activeSelf());
    EXPECT_FALSE(Shown(Row(0).CompleteButton()));
    EXPECT_EQ(Row(0).transform()->GetSiblingIndex(), 4);
    EXPECT_EQ(Text(List().CurrentQuestsProgressText()), "1 / 3");
    EXPECT_EQ(Text(List().GlobalQuestsProgressText()), "1 / 6");
    // The button is hidden by now, but the press is sent to it anyway, so the single star does not
    // depend on the button's visibility.
    Complete(0);
    EXPECT_EQ(world.progression.GetTotalStarsCount(), 1) << "a second press does nothing";
}

// After Quest_1 is rewarded, Quest_2 is the one done and still unpaid, so the main panel shows it.
// When all three are rewarded the panel falls back to the first quest and offers the pack's
// reward.
TEST_F(QuestsMenuTest, TheMainQuestPrefersADoneQuestNotYetRewarded) {
    controller->Start();
    world.currency.Add(CurrencyId::Soft, 5);
    world.bag.Put(ResId::Res_1, 3);
    Complete(0);
    EXPECT_EQ(Text(menu->CurrentQuestView()->DescriptionText()), "Have 5");
    EXPECT_FALSE(Shown(menu->CurrentQuestView()) && menu->CurrentQuestView()->TakeRewardObject()->activeSelf());
    world.save.SetRewardedState(QuestId::Quest_3, true);
    Complete(1);
    EXPECT_EQ(Text(menu->CurrentQuestView()->DescriptionText()), "Gather 3 ") << "all rewarded: the first quest";
    EXPECT_TRUE(menu->CurrentQuestView()->TakeRewardObject()->activeSelf());
    EXPECT_TRUE(Shown(List().GetRewardButton()));
}

TEST_F(QuestsMenuTest, APackRewardOfTwoPricesPaysAfterTheSecondPopupThenStartsTheNextPack) {
    controller->Start();
    FinishFirstPack();
    std::vector<std::string> order;
    // The balance is noted at the moment the list hides, which proves that the money was already
    // paid by then.
    List().EventHideMenu.Add([&] { order.push_back("hidden, soft " + world.currency.Count(CurrencyId::Soft).ToString()); });
    service->EventQuestsPackFinished().Add([&] { order.push_back("pack finished"); });
    // Read after the pack's own 5 Soft were earned, so the later checks compare only what the
    // reward adds.
    const BigValue soft = world.currency.Count(CurrencyId::Soft);

    GetReward();
    // A second press while the first payout is waiting for its popup must not begin another one;
    // the balance below would then grow by more than 10.
    GetReward();
    EXPECT_TRUE(Shown(menu->RewardMenuView()));
    // Closing the first popup only brings up the second price. Neither currency has been paid yet,
    // the Soft of the first price included.
    Close()->Press();
    EXPECT_TRUE(Shown(menu->RewardMenuView())) << "the second price";
    EXPECT_EQ(world.currency.Count(CurrencyId::Soft), soft);
    EXPECT_EQ(world.currency.Count(CurrencyId::Gems), BigValue(0));
    Close()->Press();
    EXPECT_FALSE(Shown(menu->RewardMenuView()));
    EXPECT_EQ(world.currency.Count(CurrencyId::Soft), soft + BigValue(10)) << "paid once";
    EXPECT_EQ(world.currency.Count(CurrencyId::Gems), BigValue(2));
    EXPECT_EQ(order, (std::vector<std::string>{"hidden, soft " + (soft + BigValue(10)).ToString(), "pack finished"}));
    EXPECT_EQ(service->Level(), 1);
    EXPECT_EQ(Row(0).Id(), QuestId::Quest_4);
    EXPECT_FALSE(Shown(&Row(1)));
    // The same rule with a pack of one: 2 packs times 1 quest, with the finished pack counted as
    // 1.
    EXPECT_EQ(Text(List().GlobalQuestsProgressText()), "1 / 2");
    EXPECT_EQ(Text(List().RewardView()->CountText()), "20");
}

TEST_F(QuestsMenuTest, TheLastPackRewardHidesTheMenu) {
    controller->Start();
    FinishFirstPack();
    GetReward();
    Close()->Press();
    Close()->Press();
    // Given only now, because Quest_4 belongs to the second pack and was started together with it.
    world.bag.Put(ResId::Res_2, 1);
    Complete(0);
    GetReward();
    // One press is enough here, as this reward has a single price. With no pack left, the whole
    // menu object is switched off.
    Close()->Press();
    EXPECT_TRUE(service->IsNoMoreQuests());
    EXPECT_FALSE(menu->gameObject()->activeSelf());
}

TEST_F(QuestsMenuTest, EndingTheIslandDuringThePayoutPaysNothing) {
    controller->Start();
    FinishFirstPack();
    const BigValue soft = world.currency.Count(CurrencyId::Soft);
    GetReward();
    // The payout now waits at the second popup, with nothing paid so far.
    Close()->Press();
    // The fixture's destructor disposes the controller once more, so Dispose has to bear being
    // called twice.
    controller->Dispose();
    // From here on the menu pointer refers to an unloaded scene, so the checks below read only the
    // currency and the service.
    engine().UnloadScene(hudScene);
    // Gives a payout that is still pending the frames in which it could wrongly resume.
    engine().StepFrames(2);
    EXPECT_EQ(world.currency.Count(CurrencyId::Soft), soft);
    EXPECT_EQ(world.currency.Count(CurrencyId::Gems), BigValue(0));
    EXPECT_EQ(service->Level(), 0) << "the pack reward is offered again on the next visit";
}

// The button is taken from the row of the placed quest, whose shot lasts 3 s. It is still disabled
// at 2.9 s and back at 3.1 s, although the list itself was hidden at once.
TEST_F(QuestsMenuTest, FindingAQuestHidesTheListAndDisablesItsButtonDuringTheShot) {
    controller->Start();
    menu->ShowMenu();
    engine::Button* find = Row(2).FindButton();
    find->Press();
    EXPECT_FALSE(List().IsMenuActive());
    EXPECT_FALSE(find->interactable());
    engine().StepSeconds(2.9f);
    EXPECT_FALSE(find->interactable());
    engine().StepSeconds(0.2f);
    EXPECT_TRUE(find->interactable());
}

// The first toast appears at 0 s and the second at 1 s. At 3.9 s the first one's time has run out
// but the toast still shows, so the old timer no longer hides it; at 4.1 s the second one's time
// is over too.
TEST_F(QuestsMenuTest, ASecondCompletionCutsTheToastShortAndShowsForItsFullTime) {
    controller->Start();
    world.bag.Put(ResId::Res_1, 3);
    engine().StepSeconds(1.f);
    world.currency.Add(CurrencyId::Soft, 5);
    EXPECT_EQ(Text(menu->QuestCompleteView()->DescriptionText()), "Have 5");
    engine().StepSeconds(2.9f);
    EXPECT_TRUE(Shown(menu->QuestCompleteView()));
    engine().StepSeconds(0.2f);
    EXPECT_FALSE(Shown(menu->QuestCompleteView()));
}

TEST_F(QuestsMenuTest, ACounterUpdateOfAQuestWithoutARowIsLogged) {
    controller->Start();
    // Quest_9 is not in the pack, so no row carries its id. The event is raised by hand, and the
    // controller must log it and carry on.
    service->EventQuestCounterUpdate().Invoke(QuestId::Quest_9);
    EXPECT_TRUE(log.Contains("No quest id = Quest_9 view found"));
}

}  // namespace
}  // namespace zorez::quests
