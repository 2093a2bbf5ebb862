#include "guidance/tutorial/BaseTutorialController.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/analytics/DataSender.h"
#include "core/currencies/CurrencyStaticData.h"
#include "core/hud/HudComponents.h"
#include "core/hud/GradeMenuView.h"
#include "core/hud/UIContainer.h"
#include "upgrades/grades/ILevelUpService.h"
#include "engine/EngineComponents.h"
#include "engine/platform/Pubkit.h"
#include "engine/scene/SceneManager.h"
#include "framework/localization/LocalizationManager.h"
#include "guidance/dialogue/DialogController.h"
#include "guidance/quests/QuestsUIMenuController.h"
#include "tests/guidance/quests/QuestsTestSupport.h"
#include "tests/guidance/tutorial/FlagQuest.h"
#include "tests/support/EngineFixture.h"

namespace zorez::tutorial {
namespace {

using localization::LocalizationManager;
using quests::QuestId;
using resources::ResId;

// A level-up service the test levels up by hand.
class FakeLevelUp : public upgrades::ILevelUpService<> {
public:
    bool IsLastLevel() const override { return false; }
    engine::Event<int>& EventLevelReached() override { return _reached; }
    int CurrentLevel() const override { return level; }
    bool IsCanLevelUp() const override { return true; }
    // The level is raised before the event, so a listener that reads CurrentLevel sees the same
    // number as the event's argument. There is no cap: the call succeeds at any level.
    bool TryLevelUp() override {
        ++level;
        _reached.Invoke(level);
        return true;
    }
    int level = 0;

private:
    engine::Event<int> _reached;
};

// The controller with only the services these tasks use.
class TestTutorial : public engine::ComponentOf<TestTutorial, BaseTutorialController> {
public:
    // Fills the base controller's service pointers directly. They are plain pointers, so when a
    // test replaces one of these objects it must call Use again.
    void Use(dialogue::DialogController& dialog, views::hud::TutorialArrow& arrow,
             quests::QuestsUIMenuController& menu, quests::QuestsService& quests,
             currencies::CurrencyService& currency) {
        _dialogController = &dialog;
        _tutorialArrow = &arrow;
        _questsUIMenuController = &menu;
        _questsService = &quests;
        _currencyService = &currency;
    }
};

// The authored HUD with its dialogue, arrow and quest menu over a pack of two
// gather quests, and a grade menu with one row.
class BaseTutorialControllerTest : public zorez::testing::EngineTest {
protected:
    BaseTutorialControllerTest() {
        engine::RegisterEngineComponents();
        RegisterHudComponents();
        LocalizationManager::Reset();
        LocalizationManager::Read("Localization");
        std::ifstream file(std::string(ZOREZ_DATA_DIR) + "/scenes/common/hud.json");
        engine().Scenes().LoadFromDescription("hud.json", 7, nlohmann::json::parse(file), false);
        // The HUD parts used below come out of the loaded scene, so the load has to come first.
        ui = engine().FindFirstObjectByType<views::hud::UIContainer>();
        arrow = ui->TutorialArrow();
        arrow->SetHeadAim(Make("Head")->AddComponent<engine::HeadLook>());
        dialog = std::make_shared<dialogue::DialogController>(*ui->DialogView(), library);

        // The first pack needs 3 of Res_1 and 1 of Res_2 and pays 10 Soft; the second needs 5 of
        // Res_3 and pays 20. All of it must be in the data before MakeService, which wires just
        // the quests it finds there.
        world.data->SetQuest(QuestId::Quest_1, quests::testing::Gather(ResId::Res_1, 3));
        world.data->SetQuest(QuestId::Quest_2, quests::testing::Gather(ResId::Res_2, 1));
        world.data->AddLevel({QuestId::Quest_1, QuestId::Quest_2}, {{currencies::CurrencyId::Soft, 10}});
        world.data->SetQuest(QuestId::Quest_3, quests::testing::Gather(ResId::Res_3, 5));
        world.data->AddLevel({QuestId::Quest_3}, {{currencies::CurrencyId::Soft, 20}});
        service = world.MakeService();
        menuController = std::make_shared<quests::QuestsUIMenuController>(*ui->QuestsMenu(), *service,
                                                                          world.currency, currencyData);
        menuController->Start();

        tutorial = Make("Tutorial")->AddComponent<TestTutorial>();
        tutorial->Use(*dialog, *arrow, *menuController, *service, world.currency);

        engine::GameObject* gradeObject = Make("Grades");
        grades = gradeObject->AddComponent<views::hud::GradeMenuView>();
        gradeButton = Make("Upgrade", gradeObject->transform())->AddComponent<engine::Button>();
        engine::RectTransform::Of(gradeButton->gameObject())->SetPosition({200, 300, 0});
        // Tests begin with the grade menu closed, the state in which LevelUpTask points at the
        // zone.
        grades->HideMenu();
    }
    ~BaseTutorialControllerTest() override {
        // The tutorial goes first, while the dialog, menu and quest service its open tasks may use
        // still work; the service goes after the controllers built on it. Localisation is static
        // state, so it is reset for the next test.
        tutorial->Dispose();
        dialog->Dispose();
        menuController->Dispose();
        service->Dispose();
        LocalizationManager::Reset();
    }

    views::quests::QuestsUIMenuView& List() { return *ui->QuestsMenu()->QuestsUIMenuView(); }
    engine::Button* QuestPanelButton() { return ui->QuestsMenu()->CurrentQuestView()->Button(); }
    engine::Vector3 ArrowAt() { return arrow->Arrow()->position(); }
    // The spot where the arrow should hang: the button's position raised by half its height and 30
    // more. A button 40 high at y 300 gives 300 + 20 + 30 = 350.
    engine::Vector3 AboveButton(engine::Button* button) {
        auto* rect = engine::RectTransform::Of(button->gameObject());
        return rect->position() + engine::Vector3{0, rect->size().y * 0.5f + 30.f, 0};
    }
    // An arrow that is switched off does not count, even if it was left above the button.
    bool PointsAt(engine::Button* button) {
        return arrow->IsUiArrowEnabled() && engine::Vector3::Approximately(ArrowAt(), AboveButton(button), 0.01f);
    }
    // The player follows the arrow through both rows' rewards and the pack reward.
    void TakeThePackRewards() {
        // Both quests must be done before this is called. Row 0 belongs to Quest_1 and row 1 to
        // Quest_2.
        for (std::size_t row = 0; row < 2; ++row) {
            engine().StepSeconds(0.5f);
            // The list may be open already or still closed when a test calls this, so the panel
            // button is pressed just when it is needed.
            if (!List().IsMenuActive()) QuestPanelButton()->Press();
            engine().StepSeconds(0.5f);
            EXPECT_TRUE(PointsAt(List().Views()[row]->CompleteButton())) << row;
            List().Views()[row]->CompleteButton()->Press();
        }
        // The pack reward is guided to after the last row's reward, so time has to pass before its
        // button is checked.
        engine().StepSeconds(1.5f);
        EXPECT_TRUE(PointsAt(List().GetRewardButton()));
        List().GetRewardButton()->Press();
        // Claiming opens a reward window; it is closed as the player would, and the next second
        // lets the guide run to its end.
        ui->QuestsMenu()->RewardMenuView()->CloseButton()->Press();
        engine().StepSeconds(1.f);
    }
    engine::Task<> LevelUp(int level) {
        // Uses the tutorial's own token, so disposing the tutorial cancels the task.
        return tutorial->LevelUpTask(levelUp, *grades, engine::RectTransform::Of(gradeButton->gameObject()), zone,
                                     level, tutorial->Token());
    }

    views::hud::UIContainer* ui = nullptr;
    views::hud::TutorialArrow* arrow = nullptr;
    dialogue::HelpersVisualLibrary library;
    std::shared_ptr<dialogue::DialogController> dialog;
    // Stands above service and menuController because members are destroyed in reverse order: the
    // objects built on the world go before the world does.
    quests::testing::QuestsWorld world;
    currencies::CurrencyStaticData currencyData;
    std::unique_ptr<quests::QuestsService> service;
    std::shared_ptr<quests::QuestsUIMenuController> menuController;
    TestTutorial* tutorial = nullptr;
    views::hud::GradeMenuView* grades = nullptr;
    engine::Button* gradeButton = nullptr;
    FakeLevelUp levelUp;
    engine::Vector3 zone{3, 0, 4};
};

TEST_F(BaseTutorialControllerTest, WriteShowsTheLocalisedLineAndEndsWithItsClose) {
    engine::Task<> line = tutorial->Write("tutorial.hello");
    engine().StepSeconds(0.5f);
    EXPECT_EQ(ui->DialogView()->TextField()->text(), LocalizationManager::Localize("tutorial.hello"));
    // Without this check an empty field would match an empty localised text and the comparison
    // above would prove nothing.
    EXPECT_FALSE(ui->DialogView()->TextField()->text().empty());
    ui->DialogView()->CloseButton()->Press();
    engine().StepSeconds(0.5f);
    EXPECT_EQ(line.Status(), engine::TaskStatus::Succeeded);
}

TEST_F(BaseTutorialControllerTest, StartMoneyAndTheEndOfTheScript) {
    // SetStartMoney just sets the amount; AddStartMoney pays it into Soft.
    tutorial->SetStartMoney(150);
    tutorial->AddStartMoney();
    EXPECT_EQ(world.currency.Count(currencies::CurrencyId::Soft), numbers::BigValue(150));
    int finished = 0;
    tutorial->EventTutorialFinished.Add([&] { ++finished; });
    tutorial->OnTutorialFinished();
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Tutorial Finished"));
}

// LogStep is static, so this test needs no fixture, scene or tutorial object.
TEST(BaseTutorialControllerLogTest, AStepNamesTheIslandFromOneAndItsStatus) {
    auto kit = std::make_shared<engine::Pubkit>();
    analytics::DataSender::SetKit(kit);
    BaseTutorialController::LogStep(0, 7, false);
    BaseTutorialController::LogStep(1, 25, true);
    // The kit is static state and is taken out before the first assertion, because a failing
    // ASSERT leaves the test at once and would keep it installed for later tests.
    analytics::DataSender::SetKit(nullptr);
    ASSERT_EQ(kit->Calls().size(), 2u);
    const auto& started = kit->Calls()[0];
    EXPECT_EQ(started.name, "TutorialStep");
    // The island is passed counting from 0 and reported from 1: 0 gives missionID 1 and Level_1,
    // and 1 gives Level_2. The step number is reported as passed, 7 as Step_7.
    EXPECT_EQ(std::get<int>(*started.arguments.Find("missionID")), 1);
    EXPECT_EQ(std::get<bool>(*started.arguments.Find("isMandatory")), true);
    EXPECT_EQ(std::get<int>(*started.arguments.Find("tutorialStepID")), 7);
    EXPECT_EQ(std::get<std::string>(*started.arguments.Find("tutorialName")), "Level_1");
    EXPECT_EQ(std::get<std::string>(*started.arguments.Find("tutorialStepName")), "Step_7");
    EXPECT_EQ(std::get<std::string>(*started.arguments.Find("stepStatus")), "Started");
    const auto& completed = kit->Calls()[1];
    EXPECT_EQ(std::get<std::string>(*completed.arguments.Find("tutorialName")), "Level_2");
    EXPECT_EQ(std::get<std::string>(*completed.arguments.Find("stepStatus")), "Completed");
}

TEST_F(BaseTutorialControllerTest, LevelUpTaskEndsAtOnceWhenTheLevelIsReached) {
    // The level already equals the target, so the task ends inside the call, with no engine step
    // and no arrow shown.
    levelUp.level = 2;
    engine::Task<> task = LevelUp(2);
    EXPECT_EQ(task.Status(), engine::TaskStatus::Succeeded);
    EXPECT_FALSE(arrow->IsArrowVisible());
}

TEST_F(BaseTutorialControllerTest, LevelUpTaskEndsOnlyAfterTheLevelAndTheMenuClose) {
    // The level starts at 0 and the target is 2. While the menu is closed the tracker aims at the
    // zone in the world; while it is open the UI arrow points at the upgrade button.
    engine::Task<> task = LevelUp(2);
    EXPECT_TRUE(arrow->Tracker()->IsHaveTarget());
    EXPECT_TRUE(engine::Vector3::Approximately(*arrow->Tracker()->TargetPosition(), zone));

    // Opened and closed without an upgrade: back to the zone.
    grades->ShowMenu();
    EXPECT_FALSE(arrow->Tracker()->IsHaveTarget());
    // The tracker lets go of the zone as soon as the menu opens, but the UI arrow is checked after
    // a short wait.
    engine().StepSeconds(0.5f);
    EXPECT_TRUE(PointsAt(gradeButton));
    grades->HideMenu();
    EXPECT_FALSE(arrow->IsUiArrowEnabled());
    EXPECT_TRUE(arrow->Tracker()->IsHaveTarget());

    // An intermediate level and a close: guidance starts again at the zone.
    grades->ShowMenu();
    engine().StepSeconds(0.5f);
    // 0 to 1 is still below 2, so the arrow stays on the button for the next upgrade.
    levelUp.TryLevelUp();
    EXPECT_TRUE(arrow->IsUiArrowEnabled());
    grades->HideMenu();
    EXPECT_TRUE(arrow->Tracker()->IsHaveTarget());
    EXPECT_FALSE(task.IsCompleted());

    // The target level hides the UI arrow at once; the task waits for the close.
    grades->ShowMenu();
    engine().StepSeconds(0.5f);
    // 1 to 2 reaches the target. The arrow goes off inside the event, before the engine steps
    // again.
    levelUp.TryLevelUp();
    EXPECT_FALSE(arrow->IsUiArrowEnabled());
    // A full second shows that time alone does not end the task while the menu is open.
    engine().StepSeconds(1.f);
    EXPECT_FALSE(task.IsCompleted());
    grades->HideMenu();
    EXPECT_EQ(task.Status(), engine::TaskStatus::Succeeded);
    EXPECT_FALSE(arrow->Tracker()->IsHaveTarget());
}

TEST_F(BaseTutorialControllerTest, LevelUpTaskEndsCancelledWithTheScript) {
    engine::Task<> task = LevelUp(1);
    grades->ShowMenu();
    engine().StepSeconds(0.5f);
    // The fixture's destructor disposes the tutorial once more, so Dispose has to bear being
    // called twice.
    tutorial->Dispose();
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(arrow->IsUiArrowEnabled());
}

TEST_F(BaseTutorialControllerTest, RewardsAreGuidedFromTheQuestPanelToTheRow) {
    // Three of Res_1 finish Quest_1 while Quest_2 stays open, so there is one row to reward and no
    // pack reward.
    world.bag.Put(ResId::Res_1, 3);
    engine::Task<> task = tutorial->TryTakeQuestRewards(tutorial->Token());
    engine().StepSeconds(0.5f);
    EXPECT_TRUE(PointsAt(QuestPanelButton()));
    QuestPanelButton()->Press();
    // 0.05 s is half of the 0.1 s delay, so the arrow must not be on the row yet; the next 0.5 s
    // go well past it.
    engine().StepSeconds(0.05f);
    EXPECT_FALSE(PointsAt(List().Views()[0]->CompleteButton())) << "the row is pointed at 0.1 s after the list opens";
    engine().StepSeconds(0.5f);
    EXPECT_TRUE(PointsAt(List().Views()[0]->CompleteButton()));
    List().Views()[0]->CompleteButton()->Press();
    // The reward and the hidden arrow follow from the press itself, with no engine step between.
    EXPECT_TRUE(service->IsRewarded(QuestId::Quest_1));
    EXPECT_FALSE(arrow->IsUiArrowEnabled());

    // Every done quest rewarded, the pack not done: no pack reward; the task waits for the list to close.
    engine().StepSeconds(2.f);
    EXPECT_FALSE(task.IsCompleted());
    List().HideMenu();
    EXPECT_EQ(task.Status(), engine::TaskStatus::Succeeded);
}

TEST_F(BaseTutorialControllerTest, ClosingTheListInsteadOfRewardingPointsAtThePanelAgain) {
    world.bag.Put(ResId::Res_1, 3);
    ui->QuestsMenu()->ShowMenu();
    engine::Task<> task = tutorial->TryTakeQuestRewards(tutorial->Token());
    EXPECT_FALSE(arrow->IsUiArrowEnabled()) << "an open list is not pointed at";
    engine().StepSeconds(0.5f);
    EXPECT_TRUE(PointsAt(List().Views()[0]->CompleteButton()));
    // Closing the list leaves the finished quest unrewarded, so the guide starts again from the
    // panel button and the task stays open.
    List().HideMenu();
    engine().StepSeconds(0.5f);
    EXPECT_FALSE(service->IsRewarded(QuestId::Quest_1));
    EXPECT_TRUE(PointsAt(QuestPanelButton()));
    EXPECT_FALSE(task.IsCompleted());
}

TEST_F(BaseTutorialControllerTest, ADonePackIsRewardedThenItsPackRewardClaimed) {
    world.bag.Put(ResId::Res_1, 3);
    world.bag.Put(ResId::Res_2, 1);
    // With the list already open, the guide goes straight to the first row and TakeThePackRewards
    // skips the panel button for it.
    ui->QuestsMenu()->ShowMenu();
    engine::Task<> task = tutorial->TryTakeQuestRewards(tutorial->Token());
    TakeThePackRewards();
    // Claiming the pack moves the level from 0 to 1 and pays that pack's 10 Soft. Quest_3 of the
    // next pack is not done, so there is nothing more to reward and the task ends.
    EXPECT_EQ(service->Level(), 1);
    EXPECT_EQ(world.currency.Count(currencies::CurrencyId::Soft), numbers::BigValue(10));
    EXPECT_EQ(task.Status(), engine::TaskStatus::Succeeded);
    EXPECT_FALSE(arrow->IsUiArrowEnabled());
}

TEST_F(BaseTutorialControllerTest, WaitUntilAllQuestsDoneWaitsForTheLastQuestOfThePack) {
    engine::Task<> task = tutorial->WaitUntilAllQuestsDone(tutorial->Token());
    // Finishes Quest_1 alone, which is not enough. The next Put finishes Quest_2 and ends the task
    // within the call.
    world.bag.Put(ResId::Res_1, 3);
    EXPECT_FALSE(task.IsCompleted());
    world.bag.Put(ResId::Res_2, 1);
    EXPECT_EQ(task.Status(), engine::TaskStatus::Succeeded);
    // A new wait on a pack that is already done ends at once, even though its rewards have not
    // been taken.
    EXPECT_EQ(tutorial->WaitUntilAllQuestsDone(tutorial->Token()).Status(), engine::TaskStatus::Succeeded);
}

TEST_F(BaseTutorialControllerTest, ADoneButUnrewardedPackIsRewardedBeforeTheDispatchGivesUp) {
    world.bag.Put(ResId::Res_1, 3);
    world.bag.Put(ResId::Res_2, 1);
    // Both quests are done, so there is none to guide and DoNextQuest turns to the rewards. The
    // list is closed here, so the helper opens it through the panel button. Afterwards the task
    // logs a warning and still ends as succeeded.
    engine::Task<> task = tutorial->DoNextQuest(tutorial->Token());
    TakeThePackRewards();
    EXPECT_EQ(task.Status(), engine::TaskStatus::Succeeded);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No more quests in tutorial after taking rewards"));
}

// A pack of one quest the tutorial cannot guide, and an empty pack after it.
class TutorialDispatchTest : public BaseTutorialControllerTest {
protected:
    void SetUp() override {
        // Runs after the base constructor has built everything, so the old controller and service
        // are disposed before the data they were built on is replaced.
        menuController->Dispose();
        service->Dispose();
        world.data = std::make_shared<quests::QuestsStaticData>();
        world.data->SetDefaultQuest(std::make_shared<quests::QuestNoQuest>());
        world.data->SetQuest(QuestId::Quest_4, std::make_shared<testing::FlagQuest>());
        world.data->AddLevel({QuestId::Quest_4}, {{currencies::CurrencyId::Soft, 1}});
        // Level 1 is a pack with no quests, reached in the test that moves the save forward.
        world.data->AddLevel({}, {{currencies::CurrencyId::Soft, 1}});
        service = world.MakeService();
        menuController = std::make_shared<quests::QuestsUIMenuController>(*ui->QuestsMenu(), *service,
                                                                          world.currency, currencyData);
        // The tutorial still holds pointers to the replaced service and menu controller until this
        // call.
        tutorial->Use(*dialog, *arrow, *menuController, *service, world.currency);
    }
};

TEST_F(TutorialDispatchTest, AnUnguidedQuestIsReportedAndTheDispatchPauses) {
    engine::Task<> task = tutorial->DoNextQuest(tutorial->Token());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No suitable quest found in tutorial"));
    // The error is logged at once but the task stays open until some time passes, so a script that
    // calls DoNextQuest in a loop cannot spin on the same quest within one frame.
    EXPECT_FALSE(task.IsCompleted());
    engine().StepSeconds(0.2f);
    EXPECT_EQ(task.Status(), engine::TaskStatus::Succeeded);
    std::shared_ptr<quests::BaseQuest> next;
    // Reporting the quest does not skip it: Quest_4 is still the next one.
    EXPECT_TRUE(tutorial->TryGetNextQuest(next));
    EXPECT_EQ(next->Id(), QuestId::Quest_4);
}

TEST_F(TutorialDispatchTest, AnEmptyPackLetsAFramePass) {
    // Moves the level from 0 to 1 directly in the save, without playing or rewarding the first
    // pack.
    world.save.NextLevel();
    engine::Task<> task = tutorial->DoNextQuest(tutorial->Token());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No more quests in tutorial"));
    EXPECT_FALSE(task.IsCompleted());
    // One frame is enough here, but the task must not end before it, so that a loop over empty
    // packs still lets the engine run.
    engine().StepFrames(1);
    EXPECT_EQ(task.Status(), engine::TaskStatus::Succeeded);
    std::shared_ptr<quests::BaseQuest> next;
    EXPECT_FALSE(tutorial->TryGetNextQuest(next));
    EXPECT_EQ(next, nullptr);
}

}  // namespace
}  // namespace zorez::tutorial
