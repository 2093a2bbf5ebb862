/*
 * Checks how a save is kept in a key-value store and what happens when that store holds bad data
 * or fails. A save is Base64 text with a SHA-256 checksum beside it; a valid main pair is copied
 * to the backup pair before the next save replaces it. Load tries main, then backup, then starts
 * fresh, and puts damaged entries aside first. Save reads back what it wrote and stays dirty if
 * that does not match. Most tests plant entries or faults in a memory store, then compare stored
 * text, flags and log lines.
 */
#include <gtest/gtest.h>

#include <cstring>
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

using currencies::CurrencyId;
using engine::LogLevel;
using numbers::BigValue;
using namespace saves::testing;

// The tests write these keys into the store directly, so they must match the ones SaveableAsset
// forms from the asset name and a suffix. If they drift apart, Load finds an empty store and
// starts fresh.
constexpr const char* kMain = "SaveData_main";
constexpr const char* kChecksum = "SaveData_checksum";
constexpr const char* kBackup = "SaveData_backup";
constexpr const char* kBackupChecksum = "SaveData_backup_checksum";
const std::string kFresh = "[Save] No existing save for 'SaveData', starting fresh.";
const std::string kRestored = "[Save] Main save corrupted for 'SaveData', restored from backup.";

// Builds the log line for an entry that was refused while being decoded. The log is searched for
// it as part of an entry, so the reason may stop early where the rest is not worth fixing, such as
// an offset.
std::string Failed(const std::string& key, const std::string& why) {
    return "[Save] Failed to deserialize 'SaveData' from '" + key + "': " + why;
}

// The archive bytes of a save holding this much Soft.
std::string BytesWithSoft(int soft) {
    // Uses a store of its own, so building expected bytes does not touch the store or the flush
    // count under test. With the same amount the bytes are the same each time, which lets the
    // tests compare whole texts.
    auto save = MakeSave(std::make_shared<engine::MemoryPreferenceStore>());
    save->Currency().Add(CurrencyId::Soft, soft);
    return save->SerializeToBytes();
}

int WarningsAndErrors(const engine::LogCapture& log) {
    int count = 0;
    // Everything above plain information counts, so zero means that nothing unusual was reported.
    for (const auto& entry : log.Entries())
        if (entry.level != LogLevel::Info) ++count;
    return count;
}

class SaveableAssetTest : public ::testing::Test {
protected:
    // Only the console output is switched off; LogCapture still receives the entries.
    SaveableAssetTest() { engine::Log::SetConsoleEnabled(false); }

    std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
    engine::LogCapture log;
};

TEST_F(SaveableAssetTest, FirstStartWithAnEmptyStoreStartsFreshQuietly) {
    auto save = MakeSave(store);
    save->Load();
    EXPECT_TRUE(log.Contains(LogLevel::Info, kFresh));
    EXPECT_EQ(WarningsAndErrors(log), 0);
    EXPECT_TRUE(save->IsLoaded());
    EXPECT_FALSE(save->IsDirty());
    // Starting fresh keeps the object's default contents, which include five of Res_1 in the
    // miners' storage.
    EXPECT_EQ(save->MinersStorageSave().Storage().Count(resources::ResId::Res_1), 5);
}

TEST_F(SaveableAssetTest, SaveWritesTheEntriesAndTheSecondSaveKeepsTheFirstAsBackup) {
    auto save = MakeSave(store);
    save->Load();
    save->Currency().Add(CurrencyId::Soft, 10);
    save->MarkDirty();
    save->Save();
    EXPECT_FALSE(save->IsDirty());
    const std::string first = store->GetString(kMain);
    // The expected text comes from a separate object, so this also shows that Load and MarkDirty
    // leave no trace in the archive.
    EXPECT_EQ(first, TextOf(BytesWithSoft(10)));
    EXPECT_EQ(store->GetString(kChecksum), Sha256::HexDigest(first));
    EXPECT_EQ(store->GetInt("SaveData_version"), 1);
    EXPECT_EQ(store->GetString("SaveData_timestamp"), "2024-05-01T12:30:00.1234567Z");
    EXPECT_FALSE(store->HasKey(kBackup)) << "no valid main entry to back up on the first save";

    // The second save must first move the valid main text, 10 Soft, to the backup and then write
    // 15 as the new main.
    save->Currency().Add(CurrencyId::Soft, 5);
    save->Save();
    EXPECT_EQ(store->GetString(kBackup), first);
    EXPECT_EQ(store->GetString(kBackupChecksum), Sha256::HexDigest(first));
    EXPECT_EQ(store->GetString(kMain), TextOf(BytesWithSoft(15)));
    // One flush for each of the two saves: the backup copy shares the flush of the new entry, and
    // loading from the empty store needed none.
    EXPECT_EQ(store->FlushCount(), 2);
    EXPECT_EQ(WarningsAndErrors(log), 0);
}

TEST_F(SaveableAssetTest, LoadPrefersTheMainEntryAndRunsOnlyOnce) {
    // Main and backup are both valid and differ only in amount, so the loaded 7 or 3 tells which
    // entry was read.
    PutPair(*store, kMain, kChecksum, TextOf(BytesWithSoft(7)));
    PutPair(*store, kBackup, kBackupChecksum, TextOf(BytesWithSoft(3)));
    auto save = MakeSave(store);
    save->Load();
    EXPECT_EQ(save->Currency().Count(CurrencyId::Soft), BigValue(7));
    EXPECT_EQ(log.Entries().size(), 0u);

    // The replacement carries a correct checksum and would load without trouble, so a result of 7
    // can only mean that the second Load did not read it.
    PutPair(*store, kMain, kChecksum, TextOf(BytesWithSoft(99)));
    save->Load();
    EXPECT_EQ(save->Currency().Count(CurrencyId::Soft), BigValue(7)) << "a second Load does nothing";
}

TEST_F(SaveableAssetTest, TamperedMainFallsBackToTheBackupAndPromotesIt) {
    const std::string good = TextOf(BytesWithSoft(7));
    PutPair(*store, kMain, kChecksum, good);
    const std::string oldChecksum = store->GetString(kChecksum);
    // The tampered text is itself valid Base64 around a readable archive. Nothing but the
    // checksum, still that of the 7 Soft text, can reject it.
    const std::string tampered = TextOf(BytesWithSoft(9000));
    store->SetString(kMain, tampered);
    PutPair(*store, kBackup, kBackupChecksum, TextOf(BytesWithSoft(3)));

    auto save = MakeSave(store);
    save->Load();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Save] Checksum mismatch for 'SaveData' key='SaveData_main'. Expected: " +
                                                    oldChecksum + ", Actual: " + Sha256::HexDigest(tampered)));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, kRestored));
    EXPECT_EQ(save->Currency().Count(CurrencyId::Soft), BigValue(3));
    // The backup is copied over the main pair, text and checksum together, so the next start finds
    // a valid main entry.
    EXPECT_EQ(store->GetString(kMain), store->GetString(kBackup));
    EXPECT_EQ(store->GetString(kChecksum), store->GetString(kBackupChecksum));
    EXPECT_GE(store->FlushCount(), 1);
    // The store already holds the state just loaded, so there is nothing left to save.
    EXPECT_FALSE(save->IsDirty());
    EXPECT_EQ(store->GetString("SaveData_main_quarantine"), tampered) << "kept before the backup replaced it";
    EXPECT_EQ(store->GetString("SaveData_checksum_quarantine"), oldChecksum);
}

TEST_F(SaveableAssetTest, BothEntriesCorruptStartsFreshAndTheNextSaveLeavesTheBackupAlone) {
    store->SetString(kMain, TextOf(BytesWithSoft(1)));
    store->SetString(kChecksum, "bad");
    store->SetString(kBackup, TextOf(BytesWithSoft(2)));
    store->SetString(kBackupChecksum, "also bad");
    auto save = MakeSave(store);
    save->Load();
    // One mismatch for main and one for the backup: the second entry is checked although the first
    // was already refused.
    EXPECT_EQ(log.Count("[Save] Checksum mismatch"), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Info, kFresh));
    // Starting fresh is the last resort, so its line must come after the complaints about both
    // entries.
    ASSERT_EQ(log.Entries().back().text, kFresh);

    // The object started fresh, so this save writes zero Soft. The main entry it replaces fails
    // its checksum and therefore must not be copied to the backup.
    save->Save();
    EXPECT_EQ(store->GetString(kMain), TextOf(BytesWithSoft(0)));
    EXPECT_EQ(store->GetString(kBackupChecksum), "also bad") << "an invalid main entry is not copied";
}

// A damaged entry may still be recoverable by hand: a copy of it outlives the
// saves that overwrite it, until another damaged entry takes its place.
TEST_F(SaveableAssetTest, DamagedEntriesAreKeptAsideBeforeAnythingOverwritesThem) {
    // The two entries are damaged in different ways: main is a readable archive with a wrong
    // checksum, while the backup has a correct checksum over bytes that are no archive. Both ways
    // must lead to a kept copy.
    const std::string damagedMain = TextOf(BytesWithSoft(1));
    const std::string damagedBackup = TextOf("\x7f\x13 does not read");
    store->SetString(kMain, damagedMain);
    store->SetString(kChecksum, "bad");
    PutPair(*store, kBackup, kBackupChecksum, damagedBackup);
    auto save = MakeSave(store);
    save->Load();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Save] Kept a copy of the damaged 'SaveData_main' of 'SaveData' as "
                                                "'SaveData_main_quarantine'."));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Save] Kept a copy of the damaged 'SaveData_backup' of 'SaveData' as "
                                                "'SaveData_backup_quarantine'."));
    // It takes two saves to replace both entries. The first overwrites main but leaves the backup
    // alone, because the main it found was invalid; the second finds a valid main and copies it
    // over the damaged backup.
    save->Save();
    save->Save();
    EXPECT_NE(store->GetString(kMain), damagedMain);
    EXPECT_NE(store->GetString(kBackup), damagedBackup);
    EXPECT_EQ(store->GetString("SaveData_main_quarantine"), damagedMain);
    EXPECT_EQ(store->GetString("SaveData_checksum_quarantine"), "bad");
    EXPECT_EQ(store->GetString("SaveData_backup_quarantine"), damagedBackup);
    EXPECT_EQ(store->GetString("SaveData_backup_checksum_quarantine"), Sha256::HexDigest(damagedBackup));
    EXPECT_EQ(log.Count("[Save] Kept a copy"), 2) << "each damaged entry is copied once";

    // Damaged between two saves: the next save keeps it first, in place of the older copy.
    store->SetString(kMain, "scratched");
    // Only the text was changed, so the stored checksum no longer fits it. Save must notice this
    // when it looks at main before replacing it, without any Load in between.
    save->Save();
    EXPECT_EQ(store->GetString("SaveData_main_quarantine"), "scratched");
    EXPECT_EQ(store->GetString(kMain), TextOf(BytesWithSoft(0)));
}

// What the store could not read, or could not keep aside, is never overwritten:
// the game goes on without saving instead of starting fresh over it.
TEST_F(SaveableAssetTest, AStoreThatFailsAtLoadingIsNeverOverwritten) {
    struct Case {
        const char* name;
        bool readFails;
        bool flushFails;
        const char* why;
    };
    // In the first case the entry is intact but cannot be read. In the second it can be read but
    // is damaged, and the copy put aside cannot be flushed.
    const std::vector<Case> cases = {
        {"a read fails", true, false, "MemoryPreferenceStore: read failed (test fault)"},
        {"keeping the damaged entry fails", false, true, "MemoryPreferenceStore: flush failed (test fault)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto local = std::make_shared<engine::MemoryPreferenceStore>();
        PutPair(*local, kMain, kChecksum, TextOf(BytesWithSoft(40)));
        // A damaged checksum forces Load to put the entry aside, which is the step that needs the
        // failing flush. With a valid main entry the fault would not be reached.
        if (c.flushFails) local->SetString(kChecksum, "damaged");
        // The entries are flushed and the text noted while the store still works, since both calls
        // would run into the faults set next.
        local->Flush();
        const std::string stored = local->GetString(kMain);
        local->SetReadFails(c.readFails);
        local->SetFlushFails(c.flushFails);
        engine::LogCapture capture;
        auto save = MakeSave(local);
        save->Load();
        // The faults end before saving is tried. From here on the store would accept writes, so an
        // unchanged store shows that the save object itself holds back.
        local->SetReadFails(false);
        local->SetFlushFails(false);
        // The object counts as loaded so that the game can run on; the disabled flag, not this
        // one, tells that nothing will be stored.
        EXPECT_TRUE(save->IsLoaded());
        EXPECT_TRUE(save->IsSavingDisabled());
        EXPECT_FALSE(capture.Contains(kFresh));
        EXPECT_TRUE(capture.Contains(LogLevel::Error, std::string("[Save] Cannot load the save of 'SaveData' safely: ") +
                                                          c.why + ". The game goes on without saving"));

        // Counted after Load, so that writes made while trying to keep the damaged entry aside are
        // left out.
        const int writes = local->WriteCount();
        save->MarkDirty();
        save->Save();
        save->Save();
        EXPECT_EQ(local->WriteCount(), writes);
        EXPECT_EQ(local->GetString(kMain), stored);
        EXPECT_TRUE(save->IsDirty());
        // Both Save calls are refused, but the reason is logged only once, so regular saving does
        // not flood the log.
        EXPECT_EQ(capture.Count("[Save] Not saving 'SaveData': the stored save could not be loaded safely"), 1);
    }
}

// Each bad main entry is refused with its own log line; a valid backup then serves.
TEST_F(SaveableAssetTest, BadMainEntriesAreRefusedWithTheirLogLine) {
    const std::string good = BytesWithSoft(42);
    // Each empty collection takes an 8-byte count and each volume 4 bytes, so the flag lies at 4 +
    // 24 + 8 = 36. A field added before it in the archive moves that offset, and the expected
    // message with it.
    std::string badFlag = BytesWithSoft(0);
    // version 4, three empty collections 24, two volumes 8: the vibration flag.
    badFlag[36] = 2;
    // Keeps only the 4 version bytes and then claims 2^62 elements with nothing behind them. The
    // reader must compare the size with the bytes left before it reserves memory for it.
    std::string huge = BytesWithSoft(0).substr(0, 4);
    const std::uint64_t claimed = 1ull << 62;
    huge.append(reinterpret_cast<const char*>(&claimed), sizeof(claimed));
    // The version is stored lowest byte first, so changing byte 0 alone turns version 1 into
    // version 2.
    std::string newer = good;
    newer[0] = 2;
    // Twenty bytes are the version and two empty collections of 8 bytes each, 4 + 8 + 8. What
    // follows takes the place of the third collection: a count of 2 and then two items.
    std::string twice = BytesWithSoft(0).substr(0, 20);
    const std::uint64_t two = 2;
    twice.append(reinterpret_cast<const char*>(&two), sizeof(two));
    // Each item is a 4-byte id, an 8-byte text length and the text, here "5". Both carry id 0, and
    // the reader must refuse the repeat instead of adding or replacing amounts.
    for (int i = 0; i < 2; ++i) {
        const std::int32_t id = 0;
        const std::uint64_t length = 1;
        twice.append(reinterpret_cast<const char*>(&id), sizeof(id));
        twice.append(reinterpret_cast<const char*>(&length), sizeof(length));
        twice.append("5");
    }
    const std::string goodText = TextOf(good);

    struct Case {
        const char* name;
        bool present;
        std::string text;      // the main text, stored with its correct checksum
        bool tamper;           // store the checksum of another text instead
        std::string expected;  // the log line, empty when the entry is passed over silently
    };
    // Apart from the tampered case, each present text gets a matching checksum, so the checksum
    // passes and a later step has to refuse it. For the random bytes, 7f 13 99 01 read lowest byte
    // first give 0x0199137f, which is the 26809215 in the message. Cutting 3 characters from the
    // text breaks the Base64 groups of four, while cutting 3 bytes from the archive leaves valid
    // Base64 that ends too soon.
    const std::vector<Case> cases = {
        {"missing", false, "", false, ""},
        {"empty", true, "", false, ""},
        {"tampered", true, goodText, true, "[Save] Checksum mismatch for 'SaveData' key='SaveData_main'"},
        {"not Base64", true, "this is not base64!", false, Failed(kMain, "the text is not valid Base64")},
        {"truncated text", true, goodText.substr(0, goodText.size() - 3), false,
         Failed(kMain, "the text is not valid Base64")},
        {"truncated archive", true, TextOf(good.substr(0, good.size() - 3)), false,
         Failed(kMain, "the data ends early: 8 bytes wanted at offset ")},
        {"random bytes", true, TextOf("\x7f\x13\x99\x01garbage"), false,
         Failed(kMain, "unsupported save format version 26809215")},
        {"huge size", true, TextOf(huge), false,
         Failed(kMain, "a stored size of 4611686018427387904 exceeds the 0 bytes left")},
        {"bad flag", true, TextOf(badFlag), false, Failed(kMain, "a flag holds 2 at offset 36")},
        {"newer format", true, TextOf(newer), false, Failed(kMain, "unsupported save format version 2")},
        {"trailing bytes", true, TextOf(good + "x"), false, Failed(kMain, "1 bytes follow the save data")},
        {"an id twice", true, TextOf(twice), false, Failed(kMain, "Saved catalog holds id 0 twice")},
    };
    for (const Case& c : cases) {
        for (bool withBackup : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (withBackup ? " with backup" : " without backup"));
            auto local = std::make_shared<engine::MemoryPreferenceStore>();
            if (c.present) {
                PutPair(*local, kMain, kChecksum, c.text);
                // This replaces the correct checksum that PutPair has just stored, so it has to
                // come second.
                if (c.tamper) local->SetString(kChecksum, Sha256::HexDigest("something else"));
            }
            if (withBackup) PutPair(*local, kBackup, kBackupChecksum, TextOf(BytesWithSoft(5)));
            engine::LogCapture capture;
            auto save = MakeSave(local);
            // One Gem is placed in the object before loading as a marker: it must vanish when the
            // backup is taken over and remain when no entry is.
            save->Currency().Add(CurrencyId::Gems, 1);
            save->Load();
            // A missing or empty entry is not damage and earns no warning of its own. With a
            // backup the single warning is the one about restoring from it; without one there is
            // none.
            if (c.expected.empty())
                EXPECT_EQ(WarningsAndErrors(capture), withBackup ? 1 : 0);
            else
                EXPECT_EQ(capture.Count(c.expected), 1);
            EXPECT_TRUE(save->IsLoaded());
            if (withBackup) {
                EXPECT_TRUE(capture.Contains(LogLevel::Warning, kRestored));
                EXPECT_EQ(save->Currency().Count(CurrencyId::Soft), BigValue(5));
                EXPECT_EQ(save->Currency().Count(CurrencyId::Gems), BigValue(0));
                // The refused entry is replaced by the backup for these reasons too, not only
                // after a checksum mismatch.
                EXPECT_EQ(local->GetString(kMain), local->GetString(kBackup));
            } else {
                EXPECT_TRUE(capture.Contains(LogLevel::Info, kFresh));
                // Nothing of a refused entry is taken over: the object keeps its own values.
                EXPECT_EQ(save->Currency().GetIds(), std::vector<CurrencyId>{CurrencyId::Gems});
                EXPECT_EQ(save->MinersStorageSave().Storage().Count(resources::ResId::Res_1), 5);
            }
        }
    }
}

TEST_F(SaveableAssetTest, AnEntryThatFailsHalfWayLeavesEverySubSaveUntouched) {
    // These three values lie in different sub-saves ahead of the cut, so a Load that applied data
    // while still reading would leave some of them behind.
    auto source = MakeSave(std::make_shared<engine::MemoryPreferenceStore>());
    source->Currency().Add(CurrencyId::Soft, 777);
    source->Checks().Add(checks::CheckId::SawPickedUp);
    source->LevelsSave().Level = 4;
    const std::string bytes = source->SerializeToBytes();
    // Cut inside the last sub-save: everything before it would read.
    PutPair(*store, kMain, kChecksum, TextOf(bytes.substr(0, bytes.size() - 2)));

    auto save = MakeSave(store);
    // The object's own 5 Soft tells the outcomes apart: 777 would mean a partly applied entry and
    // 0 a reset.
    save->Currency().Add(CurrencyId::Soft, 5);
    save->Load();
    EXPECT_EQ(log.Count("[Save] Failed to deserialize 'SaveData' from 'SaveData_main'"), 1);
    EXPECT_EQ(save->Currency().Count(CurrencyId::Soft), BigValue(5));
    EXPECT_EQ(save->Checks().Count(), 0u);
    EXPECT_EQ(save->LevelsSave().Level, 0);
}

TEST_F(SaveableAssetTest, LoadKeepsTheLiveSubSaveObjects) {
    PutPair(*store, kMain, kChecksum, TextOf(BytesWithSoft(7)));
    auto save = MakeSave(store);
    // Pointers are taken before Load, the way services hold on to sub-saves. Load must fill these
    // same objects in place; swapping in new ones would leave the holders with stale data.
    const auto settings = save->GameSettingsPtr();
    currencies::CurrencySaveData* currency = &save->Currency();
    save->Load();
    EXPECT_EQ(save->GameSettingsPtr(), settings);
    EXPECT_EQ(&save->Currency(), currency);
    EXPECT_EQ(currency->Count(CurrencyId::Soft), BigValue(7));
}

TEST_F(SaveableAssetTest, AFailingFlushIsLoggedAndLeavesTheSaveDirty) {
    auto save = MakeSave(store);
    save->Load();
    save->MarkDirty();
    store->SetFlushFails(true);
    // The exception from the flush must end inside Save: it is logged, and the caller goes on with
    // a save that is still dirty.
    save->Save();
    EXPECT_EQ(log.Count("[Save] Exception while saving 'SaveData': "), 1);
    EXPECT_TRUE(save->IsDirty());

    store->SetFlushFails(false);
    // Had the failed call left its mark of a running save behind, this one would count as a
    // request during a save and write nothing.
    save->Save();
    EXPECT_FALSE(save->IsDirty()) << "the flags were released";
}

// Two saves leave main with 2 Soft and the backup with 1. The third tries to write 3, but reading
// main gives garbage from then on. So main is neither copied to the backup beforehand nor verified
// afterwards, and the rollback puts the text with 1 Soft back.
TEST_F(SaveableAssetTest, FailedVerificationRollsBackToAValidBackup) {
    auto save = MakeSave(store);
    save->Load();
    save->Currency().Add(CurrencyId::Soft, 1);
    save->Save();
    save->Currency().Add(CurrencyId::Soft, 1);
    save->Save();
    const std::string backup = store->GetString(kBackup);
    save->Currency().Add(CurrencyId::Soft, 1);
    save->MarkDirty();
    store->TamperRead(kMain, "garbage");
    save->Save();
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "[Save] Verification failed after saving 'SaveData'! Attempting rollback from backup..."));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Save] Rolled back 'SaveData' to backup after failed verification."));
    // Memory still holds 3 Soft, more than the store after the rollback, so the save has to stay
    // dirty for a later attempt.
    EXPECT_TRUE(save->IsDirty());
    // The false reads must end before the store is compared, or main would still read as garbage.
    store->ClearTampering();
    EXPECT_EQ(store->GetString(kMain), backup);
    EXPECT_EQ(store->GetString(kChecksum), Sha256::HexDigest(backup));
}

TEST_F(SaveableAssetTest, FailedVerificationWithoutABackupWarnsOfDataLoss) {
    auto save = MakeSave(store);
    save->Load();
    save->MarkDirty();
    // A first save has no backup to make and writes four entries: text, checksum, version and
    // timestamp. Dropping all four leaves neither a main entry nor a backup to return to.
    store->DropNextWrites(4);
    save->Save();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Save] Backup also invalid for 'SaveData'. Data may be lost!"));
    EXPECT_TRUE(save->IsDirty());
}

// A store that kept its earlier pair has not saved this state: the save stays
// dirty and the earlier save stays in place instead of an older backup.
TEST_F(SaveableAssetTest, WritesThatDidNotStickAreNotASuccess) {
    auto save = MakeSave(store);
    save->Load();
    save->Currency().Add(CurrencyId::Soft, 1);
    save->Save();
    save->Currency().Add(CurrencyId::Soft, 1);
    save->Save();
    // At this point main holds 2 Soft and the backup 1.
    const std::string second = store->GetString(kMain);
    save->Currency().Add(CurrencyId::Soft, 1);
    save->MarkDirty();
    // Six writes are the backup pair and the four entries of the save itself. Main keeps its old
    // pair, whose checksum is still right, so verification has to compare with the text it meant
    // to write. Rolling back would lose ground, from 2 Soft to 1.
    store->DropNextWrites(6);
    save->Save();
    EXPECT_TRUE(save->IsDirty());
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "[Save] Verification failed after saving 'SaveData'! Attempting rollback from backup..."));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Save] Kept the previous save of 'SaveData' after failed verification."));
    EXPECT_FALSE(log.Contains("Rolled back"));
    EXPECT_EQ(store->GetString(kMain), second);
}

TEST_F(SaveableAssetTest, SaveRequestsDuringASaveCoalesceIntoOneMoreSave) {
    auto hooked = std::make_shared<HookStore>();
    auto save = MakeSave(hooked);
    save->Load();
    int requests = 3;
    hooked->onFlush = [&] {
        // Save has to return at once while another save is running. If it ran here, its own flush
        // would enter this loop again before the counter went down, without end.
        for (; requests > 0; --requests) save->Save();
    };
    save->Save();
    // The original save and one more that stands for all three requests.
    EXPECT_EQ(hooked->flushes, 2);

    // A request during the extra save makes one more again.
    hooked->flushes = 0;
    int nested = 0;
    hooked->onFlush = [&] {
        // The first and second flush each ask for another save and the third does not, which makes
        // three flushes in all.
        if (nested++ < 2) save->Save();
    };
    save->Save();
    EXPECT_EQ(hooked->flushes, 3);
}

TEST_F(SaveableAssetTest, TimestampReadsBackAndTimeSinceLastSaveCounts) {
    auto clockTime = FixedTime();
    // The clock captures clockTime by reference, so moving that variable later moves the time the
    // save sees.
    auto save = std::make_shared<SaveData>(store, SaveData::kAssetName, [&] { return clockTime; });
    // Without a stored timestamp the result is the earliest time point, and the elapsed time is
    // zero instead of the huge span that subtracting that point would give.
    EXPECT_EQ(save->LastSaveTimestamp(), std::chrono::system_clock::time_point::min());
    EXPECT_EQ(save->TimeSinceLastSave(), std::chrono::system_clock::duration::zero());
    save->Save();
    // The stored text has seven decimals, steps of 100 nanoseconds, and the fixed time is a whole
    // number of such steps, so it reads back exactly.
    EXPECT_EQ(save->LastSaveTimestamp(), FixedTime());
    clockTime += std::chrono::seconds(90);
    EXPECT_EQ(save->TimeSinceLastSave(), std::chrono::seconds(90));
    store->SetString("SaveData_timestamp", "yesterday");
    EXPECT_EQ(save->LastSaveTimestamp(), std::chrono::system_clock::time_point::min());
    // The fraction is optional; without it the time is the fixed time less its 123456700
    // nanoseconds.
    EXPECT_EQ(SaveableAsset::ParseTimestamp("2024-05-01T12:30:00Z"),
              FixedTime() - std::chrono::nanoseconds(123456700));
    // Each text breaks one rule: a day not in the calendar, hour 24, eight decimals, a point
    // without digits, a space for the T, no Z. The last two are well formed but lie outside what a
    // clock counting nanoseconds in 64 bits can hold, roughly the years 1677 to 2262.
    for (const char* bad : {"2024-02-30T00:00:00Z", "2024-05-01T24:00:00Z", "2024-05-01T12:30:00.12345678Z",
                            "2024-05-01T12:30:00.Z", "2024-05-01 12:30:00Z", "2024-05-01T12:30:00",
                            "9999-12-31T23:59:59.9999999Z", "0001-01-01T00:00:00Z"})
        EXPECT_FALSE(SaveableAsset::ParseTimestamp(bad).has_value()) << bad;
}

TEST_F(SaveableAssetTest, ToolsDeleteAndLoadFromString) {
    auto save = MakeSave(store);
    save->Load();
    save->Save();
    EXPECT_TRUE(save->HasSave());
    // Delete removes the timestamp along with the save and also clears the loaded flag, so the
    // object can load again.
    save->Delete();
    EXPECT_FALSE(save->HasSave());
    EXPECT_FALSE(save->IsLoaded());
    EXPECT_FALSE(store->HasKey("SaveData_timestamp"));

    EXPECT_TRUE(save->Load(TextOf(BytesWithSoft(12))));
    EXPECT_TRUE(save->IsLoaded());
    // Text passed in directly is not in the store yet, so the object is dirty until the next Save.
    EXPECT_TRUE(save->IsDirty());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "[Save] Load from string completed for 'SaveData'."));
    EXPECT_EQ(save->Currency().Count(CurrencyId::Soft), BigValue(12));
    EXPECT_EQ(save->SaveString(), TextOf(BytesWithSoft(12)));
    // Text that cannot be decoded is reported by the return value and leaves the 12 Soft loaded
    // before in place.
    EXPECT_FALSE(save->Load("###"));
    EXPECT_EQ(save->Currency().Count(CurrencyId::Soft), BigValue(12));
}

}  // namespace
}  // namespace zorez::saves
