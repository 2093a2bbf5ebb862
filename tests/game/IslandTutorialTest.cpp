#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// The island fixture first: core/hud/PlayerGradeUIView.h names player::PlayerParameterId
// from inside views::, which a views::player namespace declared before it hides.
#include "tests/game/IslandFixture.h"

#include "core/analytics/DataSender.h"
#include "core/hud/DialogView.h"
#include "core/hud/LevelsMenuView.h"
#include "core/hud/LevelsUIView.h"
#include "core/hud/TutorialMoveHandView.h"
#include "core/hud/UIContainer.h"
#include "core/levels/LevelsService.h"
#include "engine/platform/Pubkit.h"
#include "guidance/tutorial/TutorialControllerForTutorial.h"
#include "tests/game/TutorialPlayer.h"
#include "tests/guidance/tutorial/FlagQuest.h"
#include "guidance/quests/types/QuestGather.h"
#include "guidance/quests/types/QuestSell.h"
#include "production/cashiers/CashiersService.h"
#include "engine/ui/CanvasGroup.h"
#include "core/currencies/CurrencyService.h"
#include "core/resources/ResReceiver.h"
#include "production/converters/ConvertersService.h"
#include "core/hud/TutorialArrow.h"

namespace {

using zorez::checks::CheckId;
using zorez::currencies::CurrencyId;
using zorez::numbers::BigValue;
using zorez::resources::ResId;
using zorez::testing::TutorialPlayer;

struct Step {
    std::string island;
    int index = 0;
    std::string status;
    bool operator==(const Step&) const = default;
};

void PrintTo(const Step& step, std::ostream* out) { *out << step.island << " " << step.index << " " << step.status; }

class IslandTutorialTest : public zorez::testing::IslandTest {
protected:
    IslandTutorialTest() : IslandTest(true) { zorez::analytics::DataSender::SetKit(kit); }
    ~IslandTutorialTest() override { zorez::analytics::DataSender::SetKit(nullptr); }

    std::vector<Step> Steps() const {
        std::vector<Step> steps;
        for (const auto& call : kit->Calls()) {
            if (call.name != "TutorialStep") continue;
            steps.push_back({std::get<std::string>(*call.arguments.Find("tutorialName")),
                             std::get<int>(*call.arguments.Find("tutorialStepID")),
                             std::get<std::string>(*call.arguments.Find("stepStatus"))});
        }
        return steps;
    }
    bool HasStep(int index, const std::string& status) const {
        for (const Step& step : Steps())
            if (step.index == index && step.status == status) return true;
        return false;
    }
    zorez::saves::SaveData& Save() { return *zorez::game::Game::Current()->SaveData(); }
    BigValue Soft() { return Save().Currency().Count(CurrencyId::Soft); }
    bool IsChecked(CheckId id) { return Save().Checks().Contains(id); }
    zorez::views::hud::UIContainer& Hud() { return *Level().UIContainer(); }
    bool IsDialogueOpen() { return Hud().DialogView()->Window()->activeInHierarchy(); }

    // The tutorial island on a save whose first sale is ahead: the greeting, both
    // places, the saw and the first hunt behind it, the blender holding these counts.
    void OpenBeforeTheFirstSale(int blenderIn, int blenderOut, const char* soft = "0") {
        EditSave([&](zorez::saves::SaveData& save) {
            save.SetToDefault();
            for (CheckId id : {CheckId::TutorialStarted, CheckId::SawPickedUp, CheckId::FirstBloodDone}) save.Checks().Add(id);
            Buy(save, {zorez::places::PlaceId::Converter1, zorez::places::PlaceId::Storage1});
            auto blender = save.Converters().GetConverterSave(ResId::Converted_1);
            blender->CountIn = blenderIn;
            blender->CountOut = blenderOut;
            save.Currency().Set(CurrencyId::Soft, BigValue::FromCompact(soft));
        });
        kit->ClearCalls();
        OpenIsland(kIsland1);
    }
    // Steps frame by frame, closing each helper line once it has faded in, until `done` holds.
    bool CloseLinesUntil(const std::function<bool()>& done, float maxSeconds) {
        const float end = engine().time() + maxSeconds;
        while (engine().time() < end) {
            if (done()) return true;
            auto* dialog = Hud().DialogView();
            if (IsDialogueOpen() && dialog->TextGroup()->alpha() >= 0.999f) dialog->CloseButton()->Press();
            engine().Step(TutorialPlayer::kFrame);
        }
        return done();
    }

    std::shared_ptr<engine::Pubkit> kit = std::make_shared<engine::Pubkit>();
};

// A fresh save: the greeting's 150 Soft come only after its four lines are
// closed and the joystick is pressed; a restart before that grants them once.
TEST_F(IslandTutorialTest, TheGreetingGrantsItsMoneyOnceAfterItsLinesAndTheJoystick) {
    OpenIsland(kIsland1);
    TutorialPlayer player(engine(), Level());
    ASSERT_TRUE(player.PlayUntil([&] { return player.DialogueCloses() == 2; }, 10.f));
    EXPECT_EQ(Soft(), BigValue(0));

    // A restart in the middle of the greeting runs it again from its first line.
    OpenIsland(kIsland1);
    TutorialPlayer again(engine(), Level());
    ASSERT_TRUE(again.PlayUntil([&] { return again.DialogueCloses() == 4; }, 20.f));
    engine().StepSeconds(1.f);
    EXPECT_TRUE(Hud().TutorialHand()->gameObject()->activeInHierarchy());
    EXPECT_EQ(Soft(), BigValue(0)) << "the hint waits for the joystick";
    EXPECT_FALSE(IsChecked(CheckId::TutorialStarted));
    ASSERT_TRUE(again.PlayUntil([&] { return HasStep(1, "Completed"); }, 5.f));
    EXPECT_EQ(Soft(), BigValue(zorez::tutorial::TutorialControllerForTutorial::kStartSoft));
    EXPECT_TRUE(IsChecked(CheckId::TutorialStarted));
    ExpectNoError();
}

// A fresh save on the tutorial island: the player does what the tutorial shows
// and plays the island's economy where the tutorial waits for money, through
// every quest pack to the islands menu's buy button (step 25), then earns the
// price of the second island and buys it. Every step reports "Started" then
// "Completed" on "Level_1", in order; the checks are set in their order; the
// quests start only after step 10's lines. The island is opened without the
// boot's scene gates, so the purchase replaces the scene inside the click and
// step 25 reports no completion (the test of the last steps boots through them).
TEST_F(IslandTutorialTest, AFreshSavePlaysTheTutorialIslandUntilTheSecondIslandIsBought) {
    OpenIsland(kIsland1);
    const float start = engine().time();
    std::vector<CheckId> expectedChecks;
    for (int check = 1; check <= static_cast<int>(CheckId::CardGrade); ++check) expectedChecks.push_back(static_cast<CheckId>(check));
    std::vector<CheckId> checks;
    bool questsBeforeStep10 = false;
    auto& quests = *zorez::game::Game::Current()->Services().questsService;
    quests.EventQuestStarted().Add([&](zorez::quests::QuestId) { questsBeforeStep10 |= !HasStep(10, "Completed"); });
    TutorialPlayer player(engine(), Level());
    float menuAt = -1.f;
    bool packsDone = false;
    const bool done = player.PlayUntil(
        [&] {
            for (CheckId id : expectedChecks)
                if (IsChecked(id) && std::find(checks.begin(), checks.end(), id) == checks.end()) checks.push_back(id);
            if (HasStep(25, "Started") && menuAt < 0.f) {
                menuAt = engine().time();
                packsDone = quests.Level() == quests.LevelsCount();
            }
            return engine().ActiveScene()->buildIndex() != kIsland1;
        },
        7200.f);
    std::vector<Step> steps = Steps();
    std::erase_if(steps, [](const Step& step) { return step.island != "Level_1"; });
    ASSERT_TRUE(done) << "stopped after " << steps.size() << " step reports, last: "
                      << (steps.empty() ? std::string("none")
                                        : std::to_string(steps.back().index) + " " + steps.back().status)
                      << "; the player last " << player.LastAction() << "; Soft " << Soft().ToCompactString();
    const float took = engine().time() - start;
    std::vector<Step> expected;
    for (int index = 1; index <= 24; ++index) {
        expected.push_back({"Level_1", index, "Started"});
        expected.push_back({"Level_1", index, "Completed"});
    }
    expected.push_back({"Level_1", 25, "Started"});
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(checks, expectedChecks);
    EXPECT_FALSE(questsBeforeStep10);
    EXPECT_TRUE(packsDone) << "every pack is done when the islands menu opens";
    EXPECT_EQ(engine().ActiveScene()->buildIndex(), kIsland2);
    std::printf("[ pace     ] the tutorial island took %.0f s of game time to the islands menu and %.0f s to island 2\n",
                menuAt - start, took);
    // The island 2 runs (IslandScriptsTest) arrive with what this run leaves.
    EXPECT_EQ(Save().ProgressionSave().Level(), 4);
    EXPECT_EQ(Save().ProgressionSave().Stars(), 2);
    EXPECT_EQ(Save().Currency().Count(CurrencyId::Gems).ToCompactString(), "35");
    EXPECT_EQ(Save().Currency().Count(CurrencyId::PlayerEnergyPoints).ToCompactString(), "2");
    ExpectNoError();
}

// The first sale tops the blender up only when its inputs and products together
// are fewer than the sale needs, and then with the whole amount.
TEST_F(IslandTutorialTest, TheFirstSaleLoadsTheBlenderOnlyWhenItHoldsTooFew) {
    struct Case {
        int in;
        int out;
        int held;
    };
    for (const Case& c : {Case{0, 0, 4}, Case{2, 1, 7}, Case{3, 1, 4}, Case{0, 5, 5}}) {
        SCOPED_TRACE(std::to_string(c.in) + " in, " + std::to_string(c.out) + " out");
        OpenBeforeTheFirstSale(c.in, c.out);
        zorez::production::ConverterController* blender = nullptr;
        ASSERT_TRUE(zorez::game::Game::Current()->Services().convertersService->TryGetConverter(ResId::Converted_1, blender));
        const engine::Vector3 out = blender->View().OutStopZoneView()->Position();
        auto* arrow = Hud().TutorialArrow();
        ASSERT_TRUE(CloseLinesUntil(
            [&] {
                const auto target = arrow->Tracker()->TargetPosition();
                return target && engine::Vector3::Distance(*target, out) < 0.01f;
            },
            60.f));
        EXPECT_EQ(blender->InCount() + blender->OutCount(), c.held);
    }
    ExpectNoError();
}

// The juice storage's step gives the bag one juice only when it holds none
// (here a listener that runs before the tutorial's empties it as the pick-up completes).
TEST_F(IslandTutorialTest, TheStorageStepGivesOneJuiceOnlyToABagWithout) {
    for (bool emptied : {false, true}) {
        SCOPED_TRACE(emptied ? "emptied" : "kept");
        OpenBeforeTheFirstSale(0, 0);
        auto& bag = *zorez::game::Game::Current()->Services().playerBag;
        const int needed = engine().ActiveScene()
                               ->FindRoot("Tutorial")
                               ->GetComponent<zorez::tutorial::TutorialControllerForTutorial>()
                               ->MinResCountForTutorial();
        bool done = false;
        bag.Changed.Add([&](const zorez::resources::ResChangeEvent& change) {
            if (!emptied || done || change.Id() != ResId::Converted_1 || change.NewAmount() < needed) return;
            done = true;
            bag.Get(ResId::Converted_1, change.NewAmount());
        });
        TutorialPlayer player(engine(), Level());
        ASSERT_TRUE(player.PlayUntil([&] { return HasStep(8, "Started"); }, 120.f)) << player.LastAction();
        EXPECT_EQ(bag.Count(ResId::Converted_1), emptied ? 1 : needed);
    }
    ExpectNoError();
}

// The first income waits for a change of Soft: a balance above the mark when
// the step starts does not end it, a change that leaves less does not either,
// the next one that leaves at least 20 does.
TEST_F(IslandTutorialTest, TheFirstIncomeWaitsForAChangeThatReachesTheMark) {
    OpenBeforeTheFirstSale(0, 0, "50");
    TutorialPlayer player(engine(), Level());
    ASSERT_TRUE(player.PlayUntil([&] { return HasStep(9, "Started"); }, 120.f)) << player.LastAction();
    auto& money = *zorez::game::Game::Current()->Services().currencyService;
    engine().StepSeconds(3.f);
    EXPECT_FALSE(HasStep(9, "Completed"));
    money.Add(CurrencyId::Soft, BigValue(-35));
    engine().StepSeconds(1.f);
    EXPECT_FALSE(HasStep(9, "Completed"));
    money.Add(CurrencyId::Soft, BigValue(5));
    engine().StepSeconds(1.f);
    EXPECT_TRUE(HasStep(9, "Completed"));
    ExpectNoError();
}

// Every pack done, every check set: steps 23 to 25 run on every start. The
// islands menu's close buttons are shown exactly when its buy button cannot be
// used; a purchase moves the game on, and "Completed 25" still names the
// island the step started on.
TEST_F(IslandTutorialTest, TheLastStepsLeadToTheBuyButtonWhichAloneLeavesAPayableMenu) {
    struct Case {
        const char* soft;
        bool canBuy;
    };
    for (const Case& c : {Case{"0", false}, Case{"15a", true}}) {
        SCOPED_TRACE(c.soft);
        EditSave([&](zorez::saves::SaveData& save) {
            save.SetToDefault();
            for (int check = 1; check <= 9; ++check) save.Checks().Add(static_cast<CheckId>(check));
            Buy(save, {zorez::places::PlaceId::Converter1, zorez::places::PlaceId::Storage1});
            for (int pack = 0; pack < 4; ++pack) save.QuestsSaveData().NextLevel();
            save.Currency().Set(CurrencyId::Soft, BigValue::FromCompact(c.soft));
        });
        kit->ClearCalls();
        // Booted as the game boots, so that the purchase changes the scene through the scene gates.
        ASSERT_TRUE(engine().Scenes().LoadScene(0));
        engine().StepSeconds(3.f);
        ASSERT_EQ(engine().ActiveScene()->buildIndex(), kIsland1);
        auto& menu = *Hud().LevelsUIView()->MenuView();
        TutorialPlayer player(engine(), Level());
        ASSERT_TRUE(player.PlayUntil([&] { return HasStep(25, "Started"); }, 30.f)) << player.LastAction();
        for (engine::Button* close : menu.CloseButtonViews()) EXPECT_EQ(close->gameObject()->activeSelf(), !c.canBuy);
        player.PlayUntil([&] { return engine().ActiveScene()->buildIndex() != kIsland1; }, 10.f);
        EXPECT_EQ(engine().ActiveScene()->buildIndex(), c.canBuy ? kIsland2 : kIsland1);
        EXPECT_EQ(HasStep(25, "Completed"), c.canBuy);
        if (c.canBuy) {
            EXPECT_EQ(Steps().back(), (Step{"Level_1", 25, "Completed"}));
        }
    }
    ExpectNoError();
}

// Without the saw's stop item the pick-up block is logged and skipped: the saw
// is handed over as it is, the check stays unset and the hunt begins.
TEST_F(IslandTutorialTest, AMissingSawItemSkipsItsBlock) {
    EditSave([&](zorez::saves::SaveData& save) {
        save.Checks().Add(CheckId::TutorialStarted);
        Buy(save, {zorez::places::PlaceId::Converter1, zorez::places::PlaceId::Storage1});
    });
    ASSERT_TRUE(engine().Scenes().LoadScene(kIsland1));
    engine().Destroy(engine().ActiveScene()->FindRoot("StopItems")->transform()->Find("ChainSaw")->gameObject());
    ASSERT_NE(zorez::testing::StartIsland(engine()), nullptr);
    TutorialPlayer player(engine(), Level());
    ASSERT_TRUE(player.PlayUntil([&] { return HasStep(5, "Started"); }, 20.f)) << player.LastAction();
    EXPECT_FALSE(HasStep(4, "Completed"));
    EXPECT_FALSE(IsChecked(CheckId::SawPickedUp));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Tutorial: the saw's stop item has no zone; its pick-up is skipped"));
}

// The second and third islands introduce themselves once: their givers are
// shown, two helper lines are said, and only then the start money and the
// island's check are given.
TEST_F(IslandTutorialTest, TheNextIslandsIntroduceThemselvesOnce) {
    struct Case {
        int island;
        CheckId check;
        const char* startMoney;
    };
    for (const Case& c : {Case{kIsland2, CheckId::Level2Started, "10a"}, Case{kIsland3, CheckId::Level3Started, "100a"}}) {
        SCOPED_TRACE(c.island);
        EditSave([&](zorez::saves::SaveData& save) {
            save.SetToDefault();
            save.LevelsSave().Level = c.island - kIsland1;
        });
        OpenIsland(c.island);
        TutorialPlayer player(engine(), Level());
        ASSERT_TRUE(player.PlayUntil([&] { return IsDialogueOpen(); }, 20.f));
        EXPECT_EQ(Soft(), BigValue(0));
        ASSERT_TRUE(player.PlayUntil([&] { return IsChecked(c.check); }, 10.f));
        EXPECT_EQ(player.DialogueCloses(), 2);
        EXPECT_EQ(Soft(), BigValue::FromCompact(c.startMoney));

        // Left alone after a restart (a player would spend the money on the first guided build).
        OpenIsland(c.island);
        engine().StepSeconds(10.f);
        EXPECT_FALSE(IsDialogueOpen());
        EXPECT_EQ(Soft(), BigValue::FromCompact(c.startMoney));
    }
    ExpectNoError();
}

// The guides on the third island, whose script waits for its pack: the
// player follows them as they point.
class IslandGuidesTest : public zorez::testing::IslandTest {
protected:
    IslandGuidesTest() {
        EditSave([&](zorez::saves::SaveData& save) {
            save.LevelsSave().Level = kIsland3 - kIsland1;
            save.Checks().Add(CheckId::Level3Started);
            Buy(save, {zorez::places::PlaceId::Converter1, zorez::places::PlaceId::Storage1});
        });
        OpenIsland(kIsland3);
        tutorial = engine().ActiveScene()->FindRoot("Tutorial")->GetComponent<zorez::tutorial::BaseTutorialController>();
    }
    const zorez::game::IslandServices& Services() { return zorez::game::Game::Current()->Services(); }

    zorez::tutorial::BaseTutorialController* tutorial = nullptr;
};

// The giver hunt points at one live giver after another until the bag holds
// the count, then clears the arrow.
TEST_F(IslandGuidesTest, TheHuntPointsAtGiversUntilTheBagHoldsTheCount) {
    zorez::tutorial::testing::FlagQuest quest;
    auto& bag = *Services().playerBag;
    engine::Task<> hunt = tutorial->GatherCountTask(ResId::Res_1, quest, 3, tutorial->Token());
    auto* arrow = Level().UIContainer()->TutorialArrow();
    EXPECT_TRUE(arrow->Tracker()->IsHaveTarget());
    TutorialPlayer player(engine(), Level());
    ASSERT_TRUE(player.PlayUntil([&] { return hunt.IsCompleted(); }, 120.f)) << player.LastAction();
    EXPECT_EQ(hunt.Status(), engine::TaskStatus::Succeeded);
    EXPECT_GE(bag.Count(ResId::Res_1), 3);
    EXPECT_FALSE(arrow->Tracker()->IsHaveTarget());
    ExpectNoError();
}

// A sale pass never waits for more products than the bag can carry: with room
// for two and ten still to sell, the guide gathers, converts, has the juice
// stocked and then points at the cashier zone for its sale.
TEST_F(IslandGuidesTest, ASalePassFitsTheBag) {
    auto& bag = *Services().playerBag;
    bag.SetSize(2);
    zorez::quests::QuestSell quest(ResId::Converted_1);
    quest.SetMaxCount(10);
    quest.SetService(Services().questsService->CountService());
    ASSERT_EQ(quest.CountLeft(), 10);
    int carried = 0;
    bag.Changed.Add([&](const zorez::resources::ResChangeEvent& change) {
        if (change.Id() == ResId::Converted_1) carried = std::max(carried, change.NewAmount());
    });
    auto* arrow = Level().UIContainer()->TutorialArrow();
    const engine::Vector3 desk = Services().cashiersService->PlayerStopZonePosition();
    auto pointsAtTheDesk = [&] {
        const auto target = arrow->Tracker()->TargetPosition();
        return target && engine::Vector3::Distance(*target, desk) < 0.01f;
    };
    engine::CancellationTokenSource stop =
        engine::CancellationTokenSource::CreateLinkedTokenSource({tutorial->Token()});
    engine::Task<> selling = tutorial->SellCountTask(quest, ResId::Converted_1, stop.Token());
    TutorialPlayer player(engine(), Level());
    EXPECT_TRUE(player.PlayUntil(pointsAtTheDesk, 300.f)) << player.LastAction();
    EXPECT_EQ(carried, 2);
    stop.Cancel();
    EXPECT_TRUE(selling.IsCanceled());
    stop.Dispose();
    ExpectNoError();
}

// A quest race: the hunt is cut short when the gather quest completes, the
// arrow is cleared and the done quests' rewards are guided in the quest list.
TEST_F(IslandGuidesTest, AGatherRaceEndsWithTheQuestAndGuidesItsRewards) {
    using zorez::quests::QuestId;
    auto& quests = *Services().questsService;
    auto& bag = *Services().playerBag;
    bag.SetSize(100);
    auto& gather = dynamic_cast<zorez::quests::QuestGather&>(quests.GetQuest(QuestId::Quest_81));
    bag.Put(ResId::Res_1, gather.MaxCount() - 1);
    ASSERT_FALSE(gather.IsDone());
    engine::Task<> race = tutorial->QuestGatherTask(gather, tutorial->Token());
    TutorialPlayer player(engine(), Level());
    ASSERT_TRUE(player.PlayUntil([&] { return gather.IsDone(); }, 120.f)) << player.LastAction();
    EXPECT_FALSE(Level().UIContainer()->TutorialArrow()->Tracker()->IsHaveTarget());
    ASSERT_TRUE(player.PlayUntil([&] { return race.IsCompleted(); }, 60.f)) << player.LastAction();
    EXPECT_EQ(race.Status(), engine::TaskStatus::Succeeded);
    for (QuestId id : {QuestId::Quest_81, QuestId::Quest_82, QuestId::Quest_83}) EXPECT_TRUE(quests.IsRewarded(id));
    ExpectNoError();
}

}  // namespace
