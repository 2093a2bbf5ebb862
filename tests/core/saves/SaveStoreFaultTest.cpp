// The saved game over the SQLite store when another process holds the file.
#include <gtest/gtest.h>

#include <memory>

#include "core/currencies/CurrencyService.h"
#include "core/saves/SaveData.h"
#include "engine/core/Log.h"
#include "engine/platform/SqlitePreferenceStore.h"
#include "tests/engine/platform/RawConnection.h"
#include "tests/engine/platform/TempDir.h"

namespace zorez::saves {
namespace {

using currencies::CurrencyId;
using numbers::BigValue;

TEST(SaveStoreFaultTest, ASaveLockedByAnotherProcessAtLoadingIsNotStartedAfreshAndOverwritten) {
    engine::Log::SetConsoleEnabled(false);
    engine::testing::TempDir dir;
    const std::filesystem::path file = dir / "prefs.sqlite3";
    {
        // The block ends this save and its store before the lock is taken, leaving 40 Soft in the
        // file.
        SaveData first(std::make_shared<engine::SqlitePreferenceStore>(file));
        first.Load();
        first.Currency().Add(CurrencyId::Soft, 40);
        first.Save();
    }

    auto store = std::make_shared<engine::SqlitePreferenceStore>(file);
    SaveData save(store);
    {
        engine::testing::RawConnection other(file);
        // The exclusive transaction makes reading fail, which Load must not mistake for a store
        // without a save.
        ASSERT_EQ(other.Exec("BEGIN EXCLUSIVE"), 0);
        engine::LogCapture log;
        save.Load();
        EXPECT_TRUE(save.IsSavingDisabled());
        EXPECT_FALSE(log.Contains("[Save] No existing save"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Save] Cannot load the save of 'SaveData' safely"));
    }
    // The other connection is gone by now and the file could be written again, so only the
    // disabled flag holds this save back. Were it ignored, the empty state in memory would replace
    // the 40 Soft.
    save.MarkDirty();
    save.Save();

    // A new store and a new object show what the file itself holds.
    SaveData reloaded(std::make_shared<engine::SqlitePreferenceStore>(file));
    reloaded.Load();
    EXPECT_EQ(reloaded.Currency().Count(CurrencyId::Soft), BigValue(40));
}

}  // namespace
}  // namespace zorez::saves
