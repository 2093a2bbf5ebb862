// The cost of saving and loading a late-game save. A save should cost at most
// three times BM_Save_LateGame_HashAndBase64Only, the checksum and Base64 of the
// same bytes, which every save must pay; the store's flush is left out.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/saves/Base64.h"
#include "core/saves/SaveData.h"
#include "core/saves/Sha256.h"
#include "engine/core/Log.h"
#include "engine/platform/MemoryPreferenceStore.h"

namespace {

using namespace zorez;

// A memory store whose flush costs nothing.
class UnflushedStore final : public engine::PreferenceStore {
public:
    // Reads go to the same _memory that SetString and SetInt write, so a save made through this
    // store can be loaded back from it, as BM_Load_LateGame does.
    bool HasKey(std::string_view key) const override { return _memory.HasKey(key); }
    std::string GetString(std::string_view key) const override { return _memory.GetString(key); }
    int GetInt(std::string_view key, int defaultValue) const override { return _memory.GetInt(key, defaultValue); }
    void SetString(std::string_view key, std::string_view value) override { _memory.SetString(key, value); }
    void SetInt(std::string_view key, int value) override { _memory.SetInt(key, value); }
    void DeleteKey(std::string_view key) override { _memory.DeleteKey(key); }
    // Left empty instead of forwarded to _memory like the other calls, so flushing adds no time to
    // the figures.
    void Flush() override {}

private:
    engine::MemoryPreferenceStore _memory;
};

// Builds a 300-digit amount whose digits all lie between 1 and 9, so there is no leading zero to
// shorten it. Seed 1 starts 2, 9, 7: (1+0)%9=1, (1+7)%9=8 and (1+14)%9=6, each added to '1'. Seeds
// nine apart give the same digits.
numbers::BigValue Digits(int seed) {
    std::string text(300, '0');
    for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('1' + (seed + i * 7) % 9);
    return numbers::BigValue(text);
}

// Every sub-save filled: every currency at a 300-digit amount, every place,
// converter, storage and quest.
void FillLateGame(saves::SaveData& save) {
    using currencies::CurrencyId;
    using places::PlaceId;
    using resources::ResId;
    // Shared by the currencies, the cashier and the places, and raised before each use, so
    // neighbouring amounts differ.
    int seed = 0;
    for (int id = 0; id <= 6; ++id) save.Timers().Set(static_cast<data::TimerId>(id), "20240501123000");
    for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 20, 21, 30}) save.Checks().Add(static_cast<checks::CheckId>(id));
    // The ids have gaps, so they are listed one by one; a currency added to the game has to be
    // added here too, or the save is no longer full.
    for (int id : {0, 1, 2, 5, 6, 10, 11, 12, 13, 101, 102, 103, 104, 105, 106})
        save.Currency().Add(static_cast<CurrencyId>(id), Digits(++seed));
    const ResId products[] = {ResId::Converted_1, ResId::Converted_2, ResId::Converted_3,
                              ResId::Converted_4, ResId::Converted_5, ResId::Converted_6};
    for (ResId id : products) {
        auto converter = save.Converters().GetConverterSave(id);
        converter->DurationLevel->Value = 30;
        converter->PriceLevel->Value = 30;
        converter->ProfitLevel->Value = 30;
        converter->CountIn = 40;
        converter->CountOut = 40;
        converter->LastConvertTime = "20240501123000";
        save.StorageSaveData().GetStorage(id)->Count = 50;
    }
    // These storages come on top of the six product storages filled in the loop above.
    for (int id = 0; id < 5; ++id) save.StorageSaveData().GetStorage(static_cast<ResId>(id))->Count = 50;
    save.Cashiers().CashierStorage()->SetMoney(Digits(++seed));
    save.ProgressionSave().SetLevel(40);
    save.MinersStorageSave().Storage().Add(ResId::Res_2, 80);
    for (int quest = 1; quest <= 177; ++quest) {
        save.QuestsSaveData().SetRewardedState(static_cast<quests::QuestId>(quest), true);
        // Gives each quest its own count, from 3 for quest 1 to 531 for quest 177, so the numbers
        // vary in length.
        save.QuestsSaveData().CountableQuests().Add(static_cast<quests::QuestId>(quest), quest * 3);
    }
    const int placeIds[] = {1, 2, 3, 4, 5, 6, 101, 102, 103, 104, 105, 106, 201, 202, 203, 204, 205,
                            301, 302, 303, 304, 305, 306, 307};
    for (int id : placeIds) {
        save.LockedPlacesSave().UnlockState().Set(static_cast<PlaceId>(id), true);
        save.LockedPlacesSave().PayState().State().Set(static_cast<PlaceId>(id), true);
        save.LockedPlacesSave().PayState().Payed().Add(static_cast<PlaceId>(id), Digits(++seed));
    }
    for (int id = 0; id < 4; ++id) save.PlayerSave().GetLevelSave(static_cast<player::PlayerParameterId>(id))->Value = 60;
    save.PlayerSave().Bag().Add(ResId::Res_1, 20);
    save.LevelsSave().Level = 7;
    save.CookieSave().LastSpawnTime = "20240501123000";
    auto boss = std::make_shared<saves::BossSave>();
    boss->Id = givers::GiverId::Boss1;
    boss->KilledCount = 9;
    boss->LastKillTime = "20240501123000";
    save.BossesSaves().Saves().push_back(boss);
}

// Returns a filled save that is not yet written: the store gets the data only when the caller
// calls Save. Filling comes after Load, so the late-game values are put on top of whatever loading
// set up. Console logging is switched off first and is not switched back on here.
std::shared_ptr<saves::SaveData> LateGameSave(std::shared_ptr<engine::PreferenceStore> store) {
    engine::Log::SetConsoleEnabled(false);
    auto save = std::make_shared<saves::SaveData>(std::move(store));
    save->Load();
    FillLateGame(*save);
    return save;
}

void BM_Save_LateGame(benchmark::State& state) {
    auto save = LateGameSave(std::make_shared<UnflushedStore>());
    // The first write goes into an empty store and is left untimed; the timed passes replace a
    // value that is already there.
    save->Save();
    for (auto _ : state) {
        // Marked again on each pass, so that every timed Save has a change to write.
        save->MarkDirty();
        save->Save();
    }
    // Counts the serialised bytes before Base64, which makes the text about a third longer. It is
    // worked out after the loop and so is not timed.
    state.counters["bytes"] = static_cast<double>(save->SerializeToBytes().size());
}
BENCHMARK(BM_Save_LateGame);

void BM_Save_LateGame_HashAndBase64Only(benchmark::State& state) {
    // Serialising happens once, before the loop, which leaves only the encoding and the hash in
    // the timed part.
    const std::string bytes = LateGameSave(std::make_shared<UnflushedStore>())->SerializeToBytes();
    for (auto _ : state) {
        // The hash runs over the Base64 text and not over the raw bytes, so 3000 bytes mean 4000
        // characters to hash.
        std::string text = saves::Base64::Encode(bytes);
        benchmark::DoNotOptimize(saves::Sha256::HexDigest(text));
    }
}
BENCHMARK(BM_Save_LateGame_HashAndBase64Only);

void BM_Load_LateGame(benchmark::State& state) {
    auto store = std::make_shared<UnflushedStore>();
    // The save that fills the store is a temporary and is gone after this line; the data stays,
    // because store is held here.
    LateGameSave(store)->Save();
    for (auto _ : state) {
        // A new object on each pass keeps one load from reusing what the last one built; making
        // and destroying it is part of the measured time.
        saves::SaveData save(store);
        save.Load();
        benchmark::DoNotOptimize(save.Currency().Count(currencies::CurrencyId::Soft).IsZero());
    }
}
BENCHMARK(BM_Load_LateGame);

}  // namespace
