/*
 * Tests the player's upgrades from the data to the panel. Grade tables are parsed from JSON, a
 * PlayerGradesController spends energy points on the next parameter in the sequence and passes the
 * new values to the move, pick-up, damage and respawn controllers, and a UI controller shows the
 * state. The first fixture builds these real controllers around a recording player view, and the
 * second adds a panel with buttons and a scroll list. A last test reads the data files from the
 * data directory.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/data/DataError.h"
#include "core/data/StaticDataLoader.h"
#include "hunt/trees/TreesData.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "hunt/player/PlayerGradeUIController.h"
#include "hunt/player/PlayerGradesController.h"
#include "tests/hunt/givers/GiverTestSupport.h"
#include "tests/hunt/player/PlayerTestSupport.h"

namespace zorez::player {
namespace {

using currencies::CurrencyId;

// The file name given to the reader is what error messages start with, so a test can check where a
// fault in the data is reported.
std::shared_ptr<PlayerStaticData> ReadData(const std::string& text) {
    const auto json = nlohmann::json::parse(text);
    return PlayerStaticData::FromData(data::DataReader(json, "PlayerStaticData.json"));
}

// parametersByLevel names the parameter for each of 20 successive upgrades, while price and reward
// come from that parameter's own table. Upgrade 2 is therefore Hp again, but with Hp row 1. Speed
// is kept in hundredths, so 500 means 5 units per second. Damage has no base value here, because
// the weapon settings supply it.
constexpr const char* kData = R"({
    "gradeParameters": {
        "Hp": [{"price": 10, "reward": 20}, {"price": 30, "reward": 25}],
        "Speed": [{"price": 15, "reward": 50}],
        "BagSize": [{"price": 5, "reward": 2}],
        "Damage": [{"price": 7, "reward": 3}]},
    "baseParameters": {"Hp": 100, "Speed": 500, "BagSize": 10},
    "parametersByLevel": ["Hp", "Speed", "Hp", "Damage", "Hp", "Hp", "Hp", "Hp", "Hp", "Hp",
                          "Hp", "Hp", "Hp", "Hp", "Hp", "Hp", "Hp", "Hp", "Hp", "Hp"],
    "weaponSettings": {"seeRange": 5, "attackRange": 2, "damage": 10, "damageAngle": 90, "attackCooldown": 1},
    "pickUpTakeRange": 2.5})";

class PlayerGradesTest : public givers::testing::GiverWorld {
protected:
    PlayerGradesTest() {
        damager = std::make_shared<Damager>(staticData->WeaponSettings(), bagController, view, givers, sawPoints,
                                            trees);
        move = PlayerMoveController::Create(view, input, damager);
        collector = resources::TakePickUpController::Create(bagController, currencyService, factory,
                                                            [] { return engine::Vector3{}; }, 0.5f);
        respawn = std::make_unique<RespawnController>(view->healthView, view, bag, sawPoints, engine::Vector3{});
    }
    // The UI and the grades go first, as they work on the controllers below them. Both are built
    // on demand, so they may be null when a test did not need them.
    ~PlayerGradesTest() override {
        if (ui) ui->Dispose();
        if (grades) grades->Dispose();
        collector->Dispose();
        respawn->Dispose();
        move->Dispose();
        damager->Dispose();
    }
    // Building is kept out of the constructor so that a test can change playerSave beforehand, as
    // BuildPanel does.
    void Build() {
        grades = std::make_unique<PlayerGradesController>(playerSave, staticData, currencyService, bag, *move,
                                                          *collector, *damager, *respawn,
                                                          CurrencyId::PlayerEnergyPoints);
    }
    // The service is looked up anew on each call, because the current parameter moves along the
    // sequence after a successful upgrade.
    bool Upgrade() { return grades->PlayerGradeService(grades->CurrentParameterId())->TryLevelUp(); }

    std::shared_ptr<const PlayerStaticData> staticData = ReadData(kData);
    saves::PlayerSave playerSave;
    std::shared_ptr<testing::RecordingPlayerView> view = std::make_shared<testing::RecordingPlayerView>();
    std::shared_ptr<input::InputController> input = std::make_shared<input::InputController>();
    testing::ListProvider<givers::GiverController> givers;
    testing::ListProvider<views::trees::SawPointView> sawPoints;
    testing::ListProvider<trees::TreesController> trees;
    std::shared_ptr<Damager> damager;
    std::shared_ptr<PlayerMoveController> move;
    std::shared_ptr<resources::TakePickUpController> collector;
    std::unique_ptr<RespawnController> respawn;
    std::unique_ptr<PlayerGradesController> grades;
    std::unique_ptr<PlayerGradeUIController> ui;
};

TEST_F(PlayerGradesTest, UpgradesFollowTheSequenceEachPricedByItsOwnTable) {
    Build();
    EXPECT_EQ(grades->SumLevel(), 0);
    EXPECT_EQ(grades->CurrentParameterId(), PlayerParameterId::Hp);
    // Building the grades already applies the base parameters: 500 / 100 gives speed 5, and the
    // bag, the health and the pick-up range take their values from the data too.
    EXPECT_FLOAT_EQ(move->Speed(), 5.f);
    EXPECT_EQ(bag.Size(), 10);
    EXPECT_EQ(respawn->HealthController().MaxHealth(), 100);
    EXPECT_FLOAT_EQ(collector->Range(), 2.5f);

    currencyService.Add(CurrencyId::PlayerEnergyPoints, numbers::BigValue(100));
    // The purse runs 100, 90, 75, 45 as Hp row 0 costs 10, Speed 15 and Hp row 1 costs 30.
    ASSERT_TRUE(Upgrade());
    EXPECT_EQ(currencyService.Count(CurrencyId::PlayerEnergyPoints), numbers::BigValue(90)) << "Hp row 0";
    EXPECT_EQ(respawn->HealthController().Health(), 120);
    ASSERT_TRUE(Upgrade());
    EXPECT_EQ(currencyService.Count(CurrencyId::PlayerEnergyPoints), numbers::BigValue(75)) << "Speed row 0";
    // The base of 500 plus the reward of 50 makes 550, or 5.5 after the division by 100.
    EXPECT_FLOAT_EQ(move->Speed(), 5.5f);
    ASSERT_TRUE(Upgrade());
    EXPECT_EQ(currencyService.Count(CurrencyId::PlayerEnergyPoints), numbers::BigValue(45)) << "Hp row 1";
    // The rewards add up on the base: 100 + 20 + 25.
    EXPECT_EQ(grades->GetParameter(PlayerParameterId::Hp), 145);

    // This leaves 45 of 145 health. The next upgrade is Damage, which has nothing to do with
    // health, so a full bar afterwards shows the healing.
    respawn->HealthController().Damage(100, attacker);
    ASSERT_TRUE(Upgrade());
    // The weapon's 10 plus the reward of 3.
    EXPECT_EQ(damager->GetDamage(), 13);
    EXPECT_EQ(respawn->HealthController().Health(), 145) << "any upgrade heals fully";
    EXPECT_EQ(playerSave.GetLevelSave(PlayerParameterId::Hp)->Value, 2);
    playerSave.ResetLevelSaves();
    EXPECT_EQ(playerSave.GetLevelSave(PlayerParameterId::Hp)->Value, 2) << "the next island keeps the levels";
}

TEST_F(PlayerGradesTest, ADataFileWithoutATableForEveryParameterIsRefused) {
    std::string broken = kData;
    const std::string table = R"("Damage": [{"price": 7, "reward": 3}])";
    // The text of table has to match kData character for character. Otherwise find returns npos
    // and replace throws out_of_range before the test begins.
    broken.replace(broken.find(table), table.size(), R"("Damage": [])");
    // The exception is caught by hand rather than with EXPECT_THROW so that the path in its
    // message can be compared.
    try {
        ReadData(broken);
        FAIL() << "read a table without rows";
    } catch (const data::DataError& error) {
        EXPECT_NE(std::string(error.what()).find("PlayerStaticData.json: gradeParameters.Damage: must not be empty"),
                  std::string::npos)
            << error.what();
    }
}

// The open button sits beside the content and the other parts inside it. Hiding the content thus
// hides the list, the close button and the level-up button while the open button can stay visible.
// The parts are kept as a member so that tests can press the buttons.
class PlayerGradePanelTest : public PlayerGradesTest {
protected:
    PlayerGradePanelTest() {
        auto* panel = Make("Panel");
        auto* content = Make("Content", panel->transform());
        scroll = Make("Scroll", content->transform())->AddComponent<engine::ScrollRect>();
        parts.scrollRect = scroll;
        parts.content = content;
        parts.openButton = Make("Open", panel->transform())->AddComponent<engine::Button>();
        parts.closeButton = Make("Close", content->transform())->AddComponent<engine::Button>();
        parts.levelUpButton = Make("LevelUp", content->transform())->AddComponent<engine::Button>();
        panelView = panel->AddComponent<views::hud::PlayerGradeUIView>();
        panelView->SetParts(parts);
    }
    void BuildPanel(int upgradesMade) {
        // The level goes into the save before the controllers are built, so they start with these
        // upgrades already made. They are booked on Hp alone, which makes the sum of levels equal
        // to the argument.
        playerSave.GetLevelSave(PlayerParameterId::Hp)->Value = upgradesMade;
        Build();
        ui = std::make_unique<PlayerGradeUIController>(*grades, *panelView, staticData, currencyService);
    }

    views::hud::PlayerGradeUIView::Parts parts;
    engine::ScrollRect* scroll;
    views::hud::PlayerGradeUIView* panelView;
};

TEST_F(PlayerGradePanelTest, OpeningThePanelScrollsToTheUpgradesMade) {
    BuildPanel(12);
    EXPECT_FALSE(parts.content->activeSelf()) << "only the open button shows";
    parts.openButton->Press();
    EXPECT_TRUE(parts.content->activeSelf());
    EXPECT_FALSE(parts.openButton->gameObject()->activeSelf());
    // Scrolling takes time, and 1.5 s is enough for it to arrive. The target is the share of the
    // sequence that is done, 12 of 20 or 0.6.
    engine().StepSeconds(1.5f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 12.f / 20.f, 1e-4f);
    parts.closeButton->Press();
    EXPECT_FALSE(parts.content->activeSelf());
    EXPECT_TRUE(parts.openButton->gameObject()->activeSelf());
}

TEST_F(PlayerGradePanelTest, AFewUpgradesKeepTheListAtItsStartAndDisposeRemovesTheButtons) {
    BuildPanel(3);
    EXPECT_FALSE(ui->IsCanLevelUp()) << "no energy points";
    EXPECT_FALSE(parts.levelUpButton->interactable());
    currencyService.Add(CurrencyId::Soft, numbers::BigValue(100));
    EXPECT_FALSE(parts.levelUpButton->interactable()) << "another currency leaves the panel alone";
    // After three upgrades Damage is next, at a price of 7, so 100 points suffice. The button
    // changes with no engine step in between, as the panel reacts to the currency itself.
    currencyService.Add(CurrencyId::PlayerEnergyPoints, numbers::BigValue(100));
    EXPECT_TRUE(parts.levelUpButton->interactable());
    parts.openButton->Press();
    engine().StepSeconds(1.5f);
    // Three of 20 would be 0.15, but so few upgrades leave the list at 0.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.f);

    // The fixture's destructor disposes the panel once more, so a second Dispose must do no harm.
    ui->Dispose();
    parts.closeButton->Press();
    EXPECT_TRUE(parts.content->activeSelf()) << "a disposed panel ignores its buttons";
}

}  // namespace
}  // namespace zorez::player

namespace zorez::player {
namespace {

// Reads the data files of the game itself, so a broken table or a missing tree kind fails here.
// ZOREZ_DATA_DIR has to be defined by the build. The final check catches errors that the loader
// collected during the four loads.
TEST(PlayerDataFilesTest, TheShippedPlayerAndTreeFilesRead) {
    data::StaticDataLoader loader(ZOREZ_DATA_DIR);
    auto player = loader.Load<PlayerStaticData>("static/PlayerStaticData.json");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetBaseParameter(PlayerParameterId::Speed), 500);
    EXPECT_GT(player->MaxLevel(), 0);
    for (const char* kind : {"Apple", "Pear", "Plum"})
        EXPECT_NE(loader.Load<trees::TreesData>(std::string("static/Trees/") + kind + ".json"), nullptr) << kind;
    EXPECT_FALSE(loader.HasErrors());
}

}  // namespace
}  // namespace zorez::player
