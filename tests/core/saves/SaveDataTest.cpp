/*
 * Checks SaveData as a whole: what a save writes must come back on loading, and the two kinds of
 * reset must clear exactly what they should. FillEverything gives the sub-saves values that differ
 * from a fresh save, so a part that is lost, or one that is wrongly kept, shows up. The tests then
 * save and load through a shared memory store, or reset the object and look at it directly.
 * ResetLevelSaves is the partial reset between islands, while Reset must leave the same bytes as a
 * newly made save.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/currencies/CurrencyId.h"
#include "core/saves/SaveData.h"
#include "engine/core/Log.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "tests/core/saves/SaveTestSupport.h"

namespace zorez::saves {
namespace {

using checks::CheckId;
using currencies::CurrencyId;
using numbers::BigValue;
using places::PlaceId;
using player::PlayerParameterId;
using quests::QuestId;
using resources::ResId;
using namespace saves::testing;

// Puts something into every sub-save.
void FillEverything(SaveData& save) {
    // The values below are mostly different from one another, so that two fields swapped in the
    // archive would show. A sub-save added to SaveData needs a value here as well, or the tests
    // that use this helper would compare nothing but its defaults.
    save.Timers().Set(data::TimerId::ShopScPackAds, "20240501123000");
    save.Checks().Add(CheckId::SawPickedUp);
    save.Checks().Add(CheckId::Level2Started);
    save.Checks().Add(CheckId::Level2TutorialEnded);
    save.Checks().Add(CheckId::Level3Started);
    // Thirty digits fit neither a 64-bit integer nor a double without loss, so this amount comes
    // back equal only if it is stored in full precision.
    save.Currency().Add(CurrencyId::Soft, BigValue("123456789012345678901234567890"));
    save.Currency().Add(CurrencyId::Gems, 40);
    save.GameSettings().SoundVolume = 0.25f;
    save.GameSettings().Vibration = false;
    save.GameSettings().Language = engine::SystemLanguage::German;
    save.GameSettings().QualityId = QualityId::Low;
    auto converter = save.Converters().GetConverterSave(ResId::Converted_2);
    converter->DurationLevel->Value = 3;
    converter->PriceLevel->Value = 4;
    converter->ProfitLevel->Value = 5;
    converter->CountIn = 6;
    converter->CountOut = 7;
    converter->LastConvertTime = "20240501120000";
    save.Cashiers().Level()->Value = 1;
    save.Cashiers().Employees()->Value = 2;
    save.Cashiers().Profit()->Value = 3;
    save.Cashiers().StorageProfit()->Value = 4;
    save.Cashiers().CashierStorage()->SetMoney(BigValue(950));
    save.StorageSaveData().GetStorage(ResId::Converted_1)->Count = 12;
    save.StorageWorkersSave().CountLevel()->Value = 2;
    save.StorageWorkersSave().BagSizeLevel()->Value = 1;
    save.ProgressionSave().SetLevel(3);
    save.ProgressionSave().SetStars(2);
    // A fresh miners' storage already holds five of Res_1, so after this call it lists two ids,
    // Res_1 and Res_3.
    save.MinersStorageSave().Storage().Add(ResId::Res_3, 9);
    save.MinersStorageSave().SizeLevel()->Value = 2;
    save.MinersSave().DamageLevel()->Value = 3;
    save.MinersSave().CountLevel()->Value = 1;
    save.QuestsSaveData().NextLevel();
    save.QuestsSaveData().SetRewardedState(QuestId::Quest_22_8_5, true);
    save.QuestsSaveData().CountableQuests().Add(QuestId::Quest_3, 8);
    save.LockedPlacesSave().UnlockState().Set(PlaceId::Storage1, true);
    save.LockedPlacesSave().PayState().State().Set(PlaceId::Converter1, true);
    save.LockedPlacesSave().PayState().Payed().Add(PlaceId::Servers, BigValue(300));
    save.PlayerSave().GetLevelSave(PlayerParameterId::Speed)->Value = 6;
    save.PlayerSave().Bag().Add(ResId::Res_2, 4);
    save.LevelsSave().Level = 2;
    save.CookieSave().LastSpawnTime = "20240501110000";
    save.CookieSave().CountLeft = 11;
    // The boss list starts empty and has no entry to edit, so one is built here and appended. The
    // list shares ownership of it with this local pointer.
    auto boss = std::make_shared<BossSave>();
    boss->Id = givers::GiverId::Boss1;
    boss->KilledCount = 2;
    boss->LastKillTime = "20240501100000";
    save.BossesSaves().Saves().push_back(boss);
}

class SaveDataTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so every test starts with its own empty
    // store.
    SaveDataTest() { engine::Log::SetConsoleEnabled(false); }
    std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
};

TEST_F(SaveDataTest, EverySubSaveSurvivesASaveAndALoad) {
    auto save = MakeSave(store);
    FillEverything(*save);
    // Save needs no MarkDirty before it; a direct call writes the current state.
    save->Save();

    // A second object over the same store has nothing in common with the first in memory, so
    // whatever it holds after Load came through the stored text.
    auto loaded = MakeSave(store);
    loaded->Load();
    // Equal bytes cover all that the archive contains, but a field the archive left out would be
    // absent on both sides and pass unnoticed. The single checks below catch that for the fields
    // they name.
    EXPECT_EQ(loaded->SerializeToBytes(), save->SerializeToBytes());
    EXPECT_EQ(*loaded->Timers().Find(data::TimerId::ShopScPackAds), "20240501123000");
    // The vector comparison also fixes the order: checks come back in the order in which they were
    // added.
    EXPECT_EQ(loaded->Checks().Items(),
              (std::vector<CheckId>{CheckId::SawPickedUp, CheckId::Level2Started, CheckId::Level2TutorialEnded,
                                    CheckId::Level3Started}));
    EXPECT_EQ(loaded->Currency().Count(CurrencyId::Soft), BigValue("123456789012345678901234567890"));
    // 0.25 is exact in binary, so comparing floats for equality is sound here.
    EXPECT_EQ(loaded->GameSettings().SoundVolume, 0.25f);
    EXPECT_FALSE(loaded->GameSettings().Vibration);
    EXPECT_EQ(loaded->GameSettings().Language, engine::SystemLanguage::German);
    EXPECT_EQ(loaded->GameSettings().QualityId, QualityId::Low);
    auto converter = loaded->Converters().GetConverterSave(ResId::Converted_2);
    EXPECT_EQ(converter->ProfitLevel->Value, 5);
    EXPECT_EQ(converter->LastConvertTime, "20240501120000");
    EXPECT_EQ(loaded->Cashiers().CashierStorage()->Money(), BigValue(950));
    EXPECT_EQ(loaded->StorageSaveData().GetStorage(ResId::Converted_1)->Count, 12);
    EXPECT_EQ(loaded->ProgressionSave().Level(), 3);
    // Res_1 is the starting stock and Res_3 was added by FillEverything; loading must bring back
    // both and not add the starting stock a second time as another entry.
    EXPECT_EQ(loaded->MinersStorageSave().Storage().GetIds(), (std::vector<ResId>{ResId::Res_1, ResId::Res_3}));
    // One NextLevel call on a fresh save moves the quest level from 0 to 1.
    EXPECT_EQ(loaded->QuestsSaveData().Level(), 1);
    EXPECT_TRUE(loaded->QuestsSaveData().IsRewarded(QuestId::Quest_22_8_5));
    EXPECT_EQ(loaded->LockedPlacesSave().PayState().Payed().Count(PlaceId::Servers), BigValue(300));
    EXPECT_EQ(loaded->PlayerSave().GetLevelSave(PlayerParameterId::Speed)->Value, 6);
    EXPECT_EQ(loaded->PlayerSave().Bag().Count(ResId::Res_2), 4);
    EXPECT_EQ(loaded->LevelsSave().Level, 2);
    EXPECT_EQ(loaded->CookieSave().CountLeft, 11);
    // The size is asserted, not just expected, because the next checks index element 0 and must
    // not run on an empty list.
    ASSERT_EQ(loaded->BossesSaves().Saves().size(), 1u);
    EXPECT_EQ(loaded->BossesSaves().Saves()[0]->Id, givers::GiverId::Boss1);
    EXPECT_EQ(loaded->BossesSaves().Saves()[0]->LastKillTime, "20240501100000");
}

// The cash pile remembers the amount it last reported. After loading 70 that memory must be 70 as
// well; had it stayed at zero, the notice would read "0->70" and listeners would take the loaded
// money for new income.
TEST_F(SaveDataTest, LoadingTellsTheCashPileItsAmountWasSeen) {
    auto save = MakeSave(store);
    save->Cashiers().CashierStorage()->SetMoney(BigValue(70));
    save->Save();
    auto loaded = MakeSave(store);
    loaded->Load();
    std::vector<std::string> notices;
    // The listener is added after Load, so the list holds only the notice caused by the explicit
    // call below.
    loaded->Cashiers().CashierStorage()->EventMoneyChangedInEditor.Add([&](const ChangeSaveDataEvent<>& change) {
        notices.push_back(change.PreviousAmount().ToString() + "->" + change.NewAmount().ToString());
    });
    loaded->Cashiers().CashierStorage()->OnMoneyChangeInEditor();
    EXPECT_EQ(notices, std::vector<std::string>{"70->70"});
}

// The test saves nothing: it fills one object, resets it and reads the same object again through
// its accessors. Those accessors must be called anew after the reset, since references taken
// earlier still lead to the old island's data.
TEST_F(SaveDataTest, IslandResetClearsTheIslandAndCarriesTheRest) {
    auto save = MakeSave(store);
    FillEverything(*save);
    save->ResetLevelSaves();

    // Each row pairs a condition with the text printed when it fails. The conditions are evaluated
    // while the array is being built, so both arrays have to stand after the reset.
    struct Check {
        const char* what;
        bool holds;
    };
    // This list and the one after it draw the border of the reset, sometimes inside a single
    // sub-save: a converter loses its duration and price levels but keeps its profit level, and
    // Soft goes while Gems stay. A new field belongs in one of the two lists.
    const Check resetChecks[] = {
        {"Soft is gone", save->Currency().Count(CurrencyId::Soft).IsZero()},
        {"the bag is empty", save->PlayerSave().Bag().TotalCount() == 0},
        {"converter duration level", save->Converters().GetConverterSave(ResId::Converted_2)->DurationLevel->Value == 0},
        {"converter price level", save->Converters().GetConverterSave(ResId::Converted_2)->PriceLevel->Value == 0},
        {"converter stock", save->Converters().GetConverterSave(ResId::Converted_2)->CountIn == 0 &&
                                save->Converters().GetConverterSave(ResId::Converted_2)->CountOut == 0},
        {"converter time", save->Converters().GetConverterSave(ResId::Converted_2)->LastConvertTime.empty()},
        {"cashier serve-time and count levels",
         save->Cashiers().Level()->Value == 0 && save->Cashiers().Employees()->Value == 0},
        {"cash pile", save->Cashiers().CashierStorage()->Money().IsZero()},
        {"storages", save->StorageSaveData().GetAllStorageIds().empty()},
        {"storage workers", save->StorageWorkersSave().CountLevel()->Value == 0 &&
                                save->StorageWorkersSave().BagSizeLevel()->Value == 0},
        {"miners", save->MinersSave().DamageLevel()->Value == 0 && save->MinersSave().CountLevel()->Value == 0},
        {"quests", save->QuestsSaveData().Level() == 0 && !save->QuestsSaveData().IsRewarded(QuestId::Quest_22_8_5) &&
                       save->QuestsSaveData().CountableQuests().TotalCount() == 0},
        {"places", save->LockedPlacesSave().UnlockState().GetIds().empty() &&
                       save->LockedPlacesSave().PayState().State().GetIds().empty() &&
                       save->LockedPlacesSave().PayState().Payed().GetIds().empty()},
        {"bosses", save->BossesSaves().Saves().empty()},
        {"cookie spawner", save->CookieSave().LastSpawnTime.empty() && save->CookieSave().CountLeft == 0},
        {"island checks", !save->Checks().Contains(CheckId::Level2Started) &&
                              !save->Checks().Contains(CheckId::Level2TutorialEnded)},
    };
    // EXPECT lets the loop go on after a failure, so one run names every row that does not hold.
    for (const Check& check : resetChecks) EXPECT_TRUE(check.holds) << check.what;

    // FillEverything gave these fields values other than their defaults, so a field that was
    // cleared by mistake cannot pass as carried over.
    const Check keptChecks[] = {
        {"Gems", save->Currency().Count(CurrencyId::Gems) == BigValue(40)},
        {"player levels", save->PlayerSave().GetLevelSave(PlayerParameterId::Speed)->Value == 6},
        {"converter profit level", save->Converters().GetConverterSave(ResId::Converted_2)->ProfitLevel->Value == 5},
        {"cashier profit levels", save->Cashiers().Profit()->Value == 3 && save->Cashiers().StorageProfit()->Value == 4},
        {"miners' storage size level", save->MinersStorageSave().SizeLevel()->Value == 2},
        {"progression", save->ProgressionSave().Level() == 3 && save->ProgressionSave().Stars() == 2},
        {"island index", save->LevelsSave().Level == 2},
        {"settings", save->GameSettings().SoundVolume == 0.25f && !save->GameSettings().Vibration},
        {"timers", save->Timers().Contains(data::TimerId::ShopScPackAds)},
        {"other checks", save->Checks().Contains(CheckId::SawPickedUp) && save->Checks().Contains(CheckId::Level3Started)},
    };
    for (const Check& check : keptChecks) EXPECT_TRUE(check.holds) << check.what;

    // The miners' storage goes back to its starting stock, not to empty: the nine Res_3 are gone
    // and five Res_1 remain.
    EXPECT_EQ(save->MinersStorageSave().Storage().GetIds(), std::vector<ResId>{ResId::Res_1});
    EXPECT_EQ(save->MinersStorageSave().Storage().Count(ResId::Res_1), 5);
    EXPECT_FALSE(store->HasKey("SaveData_main")) << "the reset writes nothing to the store";
}

// What the finished island still holds keeps working, but never reaches the
// saves the next island starts from.
TEST_F(SaveDataTest, IslandResetLeavesTheOldIslandsReferencesBehind) {
    auto save = MakeSave(store);
    FillEverything(*save);
    // Currency, bag and checks are held as plain references, which own nothing. The writes after
    // the reset therefore need SaveData to keep the replaced objects alive; destroying them inside
    // ResetLevelSaves would leave these references dangling.
    currencies::CurrencySaveData& oldCurrency = save->Currency();
    resources::ResSave& oldBag = save->PlayerSave().Bag();
    auto oldCashPile = save->Cashiers().CashierStorage();
    auto oldConverter = save->Converters().GetConverterSave(ResId::Converted_2);
    auto oldSpeed = save->PlayerSave().GetLevelSave(PlayerParameterId::Speed);
    CheckSet& oldChecks = save->Checks();

    save->ResetLevelSaves();
    // Both kinds of data are written through the old references: some that the reset clears, such
    // as Soft, and some that it carries over, such as Gems and the speed level.
    oldCurrency.Add(CurrencyId::Soft, 500);
    oldCurrency.Add(CurrencyId::Gems, 1);
    oldBag.Add(ResId::Res_1, 3);
    oldCashPile->SetMoney(BigValue(80));
    oldConverter->CountOut = 9;
    oldSpeed->Value = 7;
    oldChecks.Add(CheckId::Level2Started);

    EXPECT_TRUE(save->Currency().Count(CurrencyId::Soft).IsZero());
    // Carried values must be copies. The old object now counts 41 Gems, and the new one must still
    // say 40; in the same way the old speed level is 7 while the new one stays at 6.
    EXPECT_EQ(save->Currency().Count(CurrencyId::Gems), BigValue(40));
    EXPECT_EQ(save->PlayerSave().Bag().TotalCount(), 0);
    EXPECT_TRUE(save->Cashiers().CashierStorage()->Money().IsZero());
    EXPECT_EQ(save->Converters().GetConverterSave(ResId::Converted_2)->CountOut, 0);
    EXPECT_EQ(save->PlayerSave().GetLevelSave(PlayerParameterId::Speed)->Value, 6);
    EXPECT_FALSE(save->Checks().Contains(CheckId::Level2Started));
}

TEST_F(SaveDataTest, SetToDefaultStartsEveryPartAfresh) {
    auto save = MakeSave(store);
    FillEverything(*save);
    // Unlike ResetLevelSaves, this also drops what outlives an island, such as Gems, settings and
    // player levels. Comparing with the bytes of a new object covers every archived field without
    // listing them.
    save->Reset();
    EXPECT_EQ(save->SerializeToBytes(), MakeSave(store)->SerializeToBytes());
}

}  // namespace
}  // namespace zorez::saves
