/*
 * Checks the quest types themselves and the reading of their data, apart from the order in which
 * packs run. The first fixture works on quests either through the service of a QuestsWorld or as
 * bare objects, and looks at their counts, texts and icons. The second parses JSON text into
 * QuestsStaticData and compares the resulting quests, or the text of the DataError. The last
 * drives a boss quest against a real spawner. Order matters for counting: a quest gets its service
 * through SetService, then OnStarted, and OnEnded cuts it off again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/data/DataError.h"
#include "core/data/DataReader.h"
#include "framework/localization/LocalizationManager.h"
#include "guidance/GuidanceComponents.h"
#include "guidance/quests/types/QuestBuild.h"
#include "guidance/quests/types/QuestConvertCount.h"
#include "guidance/quests/types/QuestConverterPriceLevel.h"
#include "guidance/quests/types/QuestGradeCashierSpeed.h"
#include "guidance/quests/types/QuestGradeConverterMain.h"
#include "guidance/quests/types/QuestGradeHuntersDamage.h"
#include "guidance/quests/types/QuestGradeStorageWorkersSpeed.h"
#include "guidance/quests/types/QuestKillBoss.h"
#include "guidance/quests/types/QuestSell.h"
#include "hunt/camera/CameraService.h"
#include "hunt/camera/ICameraServiceView.h"
#include "hunt/spawners/BossesSpawnService.h"
#include "tests/guidance/quests/QuestsTestSupport.h"
#include "tests/hunt/givers/GenerationTestSupport.h"

namespace zorez::quests {
namespace {

using currencies::CurrencyId;
using givers::GiverId;
using resources::ResId;
using namespace testing;

class QuestTypesTest : public zorez::testing::EngineTest {
protected:
    QuestsWorld world;
};

// The amounts are chosen around the suffix: 1500 Soft prints as 1.5a, the target 2a is 2000, and
// the 500 added later closes the gap exactly.
TEST_F(QuestTypesTest, ProgressTextsShowCountAndTargetWithoutBlanks) {
    world.data->SetQuest(QuestId::Quest_1, Gather(ResId::Res_1, 10));
    world.data->SetQuest(QuestId::Quest_2, Currency("2a"));
    world.data->AddLevel({QuestId::Quest_1, QuestId::Quest_2}, {});
    auto service = world.MakeService();
    service->StartCurrentQuests();
    world.bag.Put(ResId::Res_1, 3);
    world.currency.Add(CurrencyId::Soft, 1500);
    // The quests are fetched through the service because the ones it runs are copies; the objects
    // passed to SetQuest would not receive the progress.
    BaseQuest& gather = service->GetQuest(QuestId::Quest_1);
    BaseQuest& currency = service->GetQuest(QuestId::Quest_2);
    EXPECT_EQ(gather.ProgressText(), "3/10");
    EXPECT_EQ(gather.CountLeft(), 7);
    EXPECT_EQ(currency.ProgressText(), "1.5a/2a");
    // The money still missing is 500, yet the text is 1: for a currency quest this text comes from
    // its target count, not from the currency amounts.
    EXPECT_EQ(currency.CountLeftText(), "1") << "the base rule: the target count less 0";
    EXPECT_FALSE(currency.IsDone());
    world.currency.Add(CurrencyId::Soft, 500);
    // IsDone follows the balance at once, with no restart of the quest in between.
    EXPECT_TRUE(currency.IsDone());
    service->Dispose();
}

TEST_F(QuestTypesTest, ACurrencyQuestHearsOnlyItsOwnCurrency) {
    auto quest = Currency("5");
    // The service has to be in place before OnStarted, since a quest started without one logs a
    // line and stays idle.
    quest->SetService(world.currency);
    int updates = 0;
    quest->OnQuestCounterUpdate.Add([&](BaseQuest&) { ++updates; });
    quest->OnStarted();
    // Five Gems would be enough for the target of 5 if the currency were not compared, so a
    // missing filter would show up as an extra update here.
    world.currency.Add(CurrencyId::Gems, 5);
    world.currency.Add(CurrencyId::Soft, 1);
    EXPECT_EQ(updates, 1);
    // After OnEnded the quest must have dropped its listener: the next Soft leaves the counter at
    // 1.
    quest->OnEnded();
    world.currency.Add(CurrencyId::Soft, 1);
    EXPECT_EQ(updates, 1);
    // A currency quest has no shot to wait for, so its task is complete by the time ShowPlace
    // returns.
    EXPECT_TRUE(quest->ShowPlace({}).IsCompleted());
}

// Each quest is built without any SetService call and must survive its start and its end like
// that. A new quest type that needs a service belongs in this table with the exact line it logs.
TEST_F(QuestTypesTest, AQuestWithoutItsServiceLogsOnceAtStartAndStaysIdle) {
    struct Case {
        std::shared_ptr<BaseQuest> quest;
        const char* line;
    };
    // The part before the colon is the type of the quest and the part after it names the service,
    // so types that share a service can still be told apart in the log.
    const std::vector<Case> cases = {
        {std::make_shared<QuestBuild>(places::PlaceId::Converter1), "QuestBuild: LockedPlacesService is null"},
        {Currency("5"), "QuestCurrency: CurrencyService is null"},
        {Gather(ResId::Res_1, 1), "QuestGather: ResReceiver is null"},
        {std::make_shared<QuestKillBoss>(GiverId::Boss1), "QuestKillBoss: BossesSpawnService is null"},
        {std::make_shared<QuestConvertCount>(), "QuestConvertCount: ConvertersService is null"},
        {std::make_shared<QuestConverterPriceLevel>(), "QuestConverterPriceLevel: ConvertersService is null"},
        {std::make_shared<QuestGradeConverterMain>(), "QuestGradeConverterMain: ConvertersService is null"},
        {std::make_shared<QuestSell>(), "QuestSell: CashiersService is null"},
        {std::make_shared<QuestGradeCashierSpeed>(), "QuestGradeCashierSpeed: CashiersService is null"},
        {std::make_shared<QuestGradeHuntersDamage>(), "QuestGradeHuntersDamage: MinersService is null"},
        {std::make_shared<QuestGradeStorageWorkersSpeed>(),
         "QuestGradeStorageWorkersSpeed: StorageWorkersService is null"},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that the count of 1 below covers only this quest's own start
        // and end.
        log.Clear();
        c.quest->OnStarted();
        // OnEnded runs on a quest that never got to subscribe. It must neither fail nor log the
        // line a second time.
        c.quest->OnEnded();
        EXPECT_EQ(log.Count(c.line), 1) << c.line;
        EXPECT_EQ(c.quest->Count(), 0) << c.line;
        EXPECT_FALSE(c.quest->IsDone()) << c.line;
    }
}

TEST_F(QuestTypesTest, DescriptionsFillTheirKeysInTheCurrentLanguage) {
    // The localization is static state shared by the whole process, so texts left by another test
    // are dropped before the file is read.
    localization::LocalizationManager::Reset();
    localization::LocalizationManager::Read("Localization");
    EXPECT_EQ(Currency("1.5a")->GetDescription(), "Have 1.5a");
    // The place name is itself a localized text: PlaceId.Converter1 is looked up first and the
    // result is filled into the QuestBuild line.
    EXPECT_EQ(QuestBuild(places::PlaceId::Converter1).GetDescription(),
              localization::LocalizationManager::Localize(
                  "QuestBuild", {localization::LocalizationManager::Localize("PlaceId.Converter1")}));
    EXPECT_EQ(QuestKillBoss().GetDescription(), "Defeat the boss");
    resources::ResVisualData visuals;
    // The visuals map a resource to a localization key, not to a finished name. The quest takes
    // the key ResId.Res_2 from here and the language file turns it into berries.
    visuals.ResNameKeys().Set(ResId::Res_2, "ResId.Res_2");
    auto gather = Gather(ResId::Res_2, 12);
    gather->SetService(visuals);
    EXPECT_EQ(gather->GetDescription(), "Gather 12 berries");
    QuestGradeHuntersDamage damage;
    // For the grade quests the target count is the level named in the text, so 2 reads as level 2.
    damage.SetMaxCount(2);
    EXPECT_EQ(damage.GetDescription(), "Raise the miners' damage to level 2");
    QuestGradeStorageWorkersSpeed speed;
    speed.SetMaxCount(3);
    EXPECT_EQ(speed.GetDescription(), "Speed up the servers to level 3");
    // The checks above are EXPECT and not ASSERT, so a failed one still lets the test reach this
    // reset.
    localization::LocalizationManager::Reset();
}

// An icon entry is keyed by a whole quest, but the lookup compares only its type and its
// parameter, such as the place, resource, currency or boss. The target plays no part.
TEST_F(QuestTypesTest, AnIconComesFromTheFirstKeyOfTheSameTypeAndParameter) {
    QuestsStaticData data;
    data.AddIcon(std::make_shared<QuestBuild>(places::PlaceId::Storage1), engine::Sprite::Create("storage"));
    data.AddIcon(Gather(ResId::Res_1, 1), engine::Sprite::Create("res1"));
    // This key equals the one before it for the lookup, as only the counts 1 and 5 differ. The
    // earlier entry wins, so the sprite added here is not returned.
    data.AddIcon(Gather(ResId::Res_1, 5), engine::Sprite::Create("res1 again"));
    data.AddIcon(Currency("1"), engine::Sprite::Create("soft"));
    data.AddIcon(std::make_shared<QuestKillBoss>(GiverId::Boss1), engine::Sprite::Create("boss"));
    // Gives the sprite's name, or none when the lookup finds no key, so that a mismatch prints
    // readable text instead of a pointer.
    auto icon = [&](const BaseQuest& quest) {
        engine::SpritePtr sprite = data.GetIcon(&quest);
        return sprite ? sprite->name() : std::string("none");
    };
    EXPECT_EQ(icon(QuestBuild(places::PlaceId::Storage1)), "storage");
    EXPECT_EQ(icon(QuestBuild(places::PlaceId::Storage2)), "none");
    // A count of 30 still finds the icon that was added under a count of 1.
    EXPECT_EQ(icon(*Gather(ResId::Res_1, 30)), "res1");
    EXPECT_EQ(icon(*Gather(ResId::Res_2, 30)), "none");
    EXPECT_EQ(icon(QuestCurrency(CurrencyId::Soft, numbers::BigValue(9))), "soft");
    EXPECT_EQ(icon(QuestCurrency(CurrencyId::Gems, numbers::BigValue(9))), "none");
    EXPECT_EQ(icon(QuestKillBoss(GiverId::Boss1)), "boss");
    EXPECT_EQ(icon(QuestNoQuest()), "none");
    // A null quest is valid input and yields a null sprite.
    EXPECT_EQ(data.GetIcon(nullptr), nullptr);
}

// The quests' data file: prototypes by id with their type's fields, packs and rewards.
class QuestsDataTest : public zorez::testing::EngineTest {
protected:
    QuestsDataTest() { guidance::RegisterGuidanceComponents(); }

    // The path given to the reader is not opened here; it only serves as the prefix of the error
    // texts. The parsed document is kept in a member, so it outlives this call, and each new Read
    // replaces it.
    std::shared_ptr<QuestsStaticData> Read(const char* text) {
        json = data::DataReader::Json::parse(text);
        return QuestsStaticData::FromData(data::DataReader(json, "static/QuestsStaticData.json"));
    }
    // Returns the text of the DataError that Read throws, or a fixed phrase when the text is
    // accepted. Exceptions of another type are not caught, so they fail the test instead of being
    // compared.
    std::string Error(const char* text) {
        try {
            Read(text);
        } catch (const data::DataError& e) {
            return e.what();
        }
        return "no error";
    }

    data::DataReader::Json json;
};

// One entry per quest type, with ids such as Quest_22_8_5 that do not follow a plain numbering,
// because the ids are looked up as names.
TEST_F(QuestsDataTest, ReadsEveryTypeWithItsFieldsPacksAndRewards) {
    auto data = Read(R"({
      "quests": {
        "Quest_1": { "type": "QuestGather", "maxCount": 10, "resId": "Res_2" },
        "Quest_22_8_5": { "type": "QuestBuild", "id": "Storage1" },
        "Quest_3": { "type": "QuestCurrency", "currencyId": "Gems", "maxCurrencyCount": "1.5a" },
        "Quest_51_Boss1_map2": { "type": "QuestKillBoss", "id": "Boss1" },
        "Quest_5": { "type": "QuestConvertCount", "maxCount": 7, "resId": "Converted_2" },
        "Quest_6": { "type": "QuestConverterPriceLevel", "maxCount": 2, "resId": "Converted_3" },
        "Quest_7": { "type": "QuestGradeConverterMain", "resId": "Converted_1" },
        "Quest_8": { "type": "QuestSell", "resId": "Converted_4" },
        "Quest_9": { "type": "QuestGradeCashierSpeed", "maxCount": 3 },
        "Quest_10": { "type": "QuestGradeHuntersDamage", "maxCount": 2 },
        "Quest_11": { "type": "QuestGradeStorageWorkersSpeed", "maxCount": 4 }
      },
      "levelQuests": [ ["Quest_1", "Quest_22_8_5"], ["Quest_3", "Quest_51_Boss1_map2"] ],
      "rewards": [ [ { "id": "Soft", "amount": "100" } ], [] ],
      "icons": [ { "quest": { "type": "QuestGather", "resId": "Res_2" }, "icon": "ui/res2" } ],
      "defaultQuest": { "type": "QuestNoQuest" }
    })");
    data->Initialize();
    auto gather = std::dynamic_pointer_cast<QuestGather>(data->GetQuest(QuestId::Quest_1));
    // An ASSERT, because the lines below dereference the pointer; a wrong type in the data would
    // make the cast null.
    ASSERT_NE(gather, nullptr);
    EXPECT_EQ(gather->ResId(), ResId::Res_2);
    EXPECT_EQ(gather->MaxCount(), 10);
    // The icon's key in the file gives no maxCount while the quest asks for 10, and the resource
    // alone is enough to match them.
    EXPECT_EQ(data->GetIcon(gather.get())->name(), "ui/res2");
    auto build = std::dynamic_pointer_cast<QuestBuild>(data->GetQuest(QuestId::Quest_22_8_5));
    ASSERT_NE(build, nullptr);
    EXPECT_EQ(build->PlaceId(), places::PlaceId::Storage1);
    // The entry has no maxCount, so the target falls back to 1.
    EXPECT_EQ(build->MaxCount(), 1);
    auto currency = std::dynamic_pointer_cast<QuestCurrency>(data->GetQuest(QuestId::Quest_3));
    ASSERT_NE(currency, nullptr);
    EXPECT_EQ(currency->CurrencyId(), CurrencyId::Gems);
    EXPECT_EQ(currency->MaxCountText(), "1.5a");
    EXPECT_EQ(std::dynamic_pointer_cast<QuestKillBoss>(data->GetQuest(QuestId::Quest_51_Boss1_map2))->Id(),
              GiverId::Boss1);
    EXPECT_EQ(data->GetLevelsCount(), 2);
    // Levels count from 0, so 1 is the second list, and its ids come back in the order of the
    // file.
    EXPECT_EQ(data->GetQuestsByLevel(1), (std::vector<QuestId>{QuestId::Quest_3, QuestId::Quest_51_Boss1_map2}));
    EXPECT_EQ(data->GetReward(0)->front().Amount(), numbers::BigValue(100));
    // An empty reward list is still a list: the pointer is not null and can be dereferenced.
    EXPECT_TRUE(data->GetReward(1)->empty());
    EXPECT_EQ(std::dynamic_pointer_cast<QuestConvertCount>(data->GetQuest(QuestId::Quest_5))->ResId(), ResId::Converted_2);
    EXPECT_EQ(data->GetQuest(QuestId::Quest_5)->MaxCount(), 7);
    EXPECT_EQ(std::dynamic_pointer_cast<QuestConverterPriceLevel>(data->GetQuest(QuestId::Quest_6))->ResId(),
              ResId::Converted_3);
    EXPECT_EQ(std::dynamic_pointer_cast<QuestGradeConverterMain>(data->GetQuest(QuestId::Quest_7))->ResId(),
              ResId::Converted_1);
    EXPECT_EQ(std::dynamic_pointer_cast<QuestSell>(data->GetQuest(QuestId::Quest_8))->ResId(), ResId::Converted_4);
    EXPECT_EQ(std::dynamic_pointer_cast<QuestGradeCashierSpeed>(data->GetQuest(QuestId::Quest_9))->MaxCount(), 3);
    EXPECT_EQ(std::dynamic_pointer_cast<QuestGradeHuntersDamage>(data->GetQuest(QuestId::Quest_10))->MaxCount(), 2);
    EXPECT_EQ(std::dynamic_pointer_cast<QuestGradeStorageWorkersSpeed>(data->GetQuest(QuestId::Quest_11))->MaxCount(),
              4);
    // The 11 entries under quests and nothing more: neither the default quest nor the quest used
    // as an icon key is counted.
    EXPECT_EQ(data->Quests().size(), 11u);
}

// The expected text is built from the file, the path to the field and the reason. Each JSON text
// breaks one thing, so that the error named is the one under test.
TEST_F(QuestsDataTest, ABrokenFileNamesTheFieldAndWhatIsWrong) {
    const std::string file = "static/QuestsStaticData.json: ";
    EXPECT_EQ(Error(R"({ "quests": { "Quest_1": { "type": "QuestFly" } }, "levelQuests": [], "rewards": [],
                         "defaultQuest": { "type": "QuestNoQuest" } })"),
              file + "quests.Quest_1.type: no type 'QuestFly' is known here");
    // The lowest accepted target is 1, and 0 is refused while the file is read.
    EXPECT_EQ(Error(R"({ "quests": { "Quest_1": { "type": "QuestGather", "resId": "Res_1", "maxCount": 0 } },
                         "levelQuests": [], "rewards": [], "defaultQuest": { "type": "QuestNoQuest" } })"),
              file + "quests.Quest_1.maxCount: must be 1 or more");
    // Here the key itself is wrong, so the path ends at the quest's id and not at a field inside
    // it.
    EXPECT_EQ(Error(R"({ "quests": { "Quest_900": { "type": "QuestNoQuest" } }, "levelQuests": [], "rewards": [],
                         "defaultQuest": { "type": "QuestNoQuest" } })"),
              file + "quests.Quest_900: 'Quest_900' is not a member name");
    // The indexes are level 0 and entry 1. Quest_1 before it raises no error although quests is
    // empty, since what is checked at this point is the name of the id.
    EXPECT_EQ(Error(R"({ "quests": {}, "levelQuests": [ ["Quest_1", "Nope"] ], "rewards": [],
                         "defaultQuest": { "type": "QuestNoQuest" } })"),
              file + "levelQuests[0][1]: 'Nope' is not a member name");
    EXPECT_EQ(Error(R"({ "quests": {}, "levelQuests": [], "rewards": [] })"), file + "defaultQuest: is missing");
}

// A focus camera that frames nothing.
class IdleCameraView final : public camera::ICameraServiceView {
public:
    void SetActive(bool) override {}
    void AddTarget(engine::Transform*) override {}
    void RemoveTarget(engine::Transform*) override {}
    void ClearTargets() override {}
    // AddTarget drops its argument, so this stays false even after a target was added.
    bool IsHasTargets() const override { return false; }
};

// A boss quest over the real boss spawner and giver generation.
class QuestKillBossTest : public givers::testing::GenerationWorld {
protected:
    // The boss kind and its spawn data are in place before the service starts and the spawner is
    // built over them. The target is 2, so a single kill does not finish the quest.
    QuestKillBossTest() {
        AddKind(GiverId::Boss1, 0, {10.f, 0.f, 10.f});
        bosses._spawnData.Set(GiverId::Boss1, spawners::SpawnData{});
        StartService();
        spawner = std::make_unique<spawners::BossesSpawnService>(*service, save, bosses);
        quest.SetMaxCount(2);
        quest.SetService(*spawner);
        quest.OnQuestCounterUpdate.Add([this](BaseQuest&) { ++updates; });
    }
    // The quest lets go of the spawner first, while the spawner is still working, and only then is
    // the spawner disposed.
    ~QuestKillBossTest() override {
        quest.OnEnded();
        spawner->Dispose();
    }
    // Whether a unit was found is not checked, so this is meant for moments when a boss is alive.
    GiverPtr FirstBoss() {
        GiverPtr boss;
        service->TryGetFirstUnit(GiverId::Boss1, boss);
        return boss;
    }

    // This and the save are handed to the spawner, so they are declared ahead of it and destroyed
    // after it.
    spawners::BossesStaticData bosses;
    saves::BossesSaves save;
    // Held by pointer because it needs the giver service, which runs only after StartService in
    // the constructor.
    std::unique_ptr<spawners::BossesSpawnService> spawner;
    QuestKillBoss quest{GiverId::Boss1};
    int updates = 0;
};

// One boss stands before the quest starts and the start adds another. Both are then killed and
// both kills count, so a boss that was there earlier serves the quest as well.
TEST_F(QuestKillBossTest, StartingSpawnsABossAndItsKillsCount) {
    spawner->Spawn(GiverId::Boss1);
    quest.OnStarted();
    EXPECT_EQ(service->Count(GiverId::Boss1), 2) << "a boss beside the one already there";
    Kill(FirstBoss());
    EXPECT_EQ(quest.Count(), 1);
    EXPECT_EQ(updates, 1);
    Kill(FirstBoss());
    EXPECT_TRUE(quest.IsDone());
}

// The quest is not started, so no boss has been spawned and there is nothing to film. ShowPlace
// then ends at once and raises the counter update instead.
TEST_F(QuestKillBossTest, ShowingItsPlaceWithoutALivingBossReportsAnUpdate) {
    auto camera = std::make_shared<camera::CameraService>(std::make_shared<IdleCameraView>());
    quest.SetService(*camera);
    engine::Task<> show = quest.ShowPlace({});
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_EQ(updates, 1);
}

}  // namespace
}  // namespace zorez::quests
