/*
 * Checks the controls that let a test make MemoryPreferenceStore misbehave: writes that are
 * dropped, flushes that fail and reads that return other values. Writes are visible at once but
 * survive DiscardUnflushed only after a successful Flush.
 */
#include "engine/platform/MemoryPreferenceStore.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(MemoryPreferenceStoreTest, DroppedWritesChangeNothingUntilTheCountRunsOut) {
    MemoryPreferenceStore store;
    store.SetString("a", "kept");
    store.DropNextWrites(3);
    store.SetString("a", "dropped");
    store.SetInt("b", 1);
    // A delete counts as a write, so it uses up the last of the three drops and the next write
    // goes through.
    store.DeleteKey("a");
    store.SetString("c", "sticks");

    EXPECT_EQ(store.GetString("a"), "kept");
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_EQ(store.GetString("c"), "sticks");
    EXPECT_EQ(store.WritesToDrop(), 0);
    // Dropped writes are counted too: one before, three dropped, one after.
    EXPECT_EQ(store.WriteCount(), 5);
}

TEST(MemoryPreferenceStoreTest, AFailingFlushThrowsAndKeepsNothingDurable) {
    MemoryPreferenceStore store;
    store.SetString("a", "1");
    store.Flush();
    store.SetString("a", "2");
    store.SetFlushFails(true);
    EXPECT_THROW(store.Flush(), std::runtime_error);
    // Only the first flush counts; the failed one does not.
    EXPECT_EQ(store.FlushCount(), 1);

    // Goes back to the last successful flush, so "2" is lost and "1" returns.
    store.DiscardUnflushed();
    EXPECT_EQ(store.GetString("a"), "1");
    store.SetFlushFails(false);
    store.SetString("a", "3");
    store.Flush();
    store.DiscardUnflushed();
    EXPECT_EQ(store.GetString("a"), "3");
}

TEST(MemoryPreferenceStoreTest, TamperedReadsHideTheStoredValueUntilCleared) {
    MemoryPreferenceStore store;
    store.SetString("save_main", "written");
    store.TamperRead("save_main", "something else");
    // This key was never written, yet the replaced read makes it appear to exist.
    store.TamperRead("save_checksum", "forged");
    EXPECT_EQ(store.GetString("save_main"), "something else");
    EXPECT_TRUE(store.HasKey("save_checksum"));
    EXPECT_EQ(store.GetString("save_checksum"), "forged");

    store.ClearTampering();
    EXPECT_EQ(store.GetString("save_main"), "written");
    EXPECT_FALSE(store.HasKey("save_checksum"));
}

}  // namespace
}  // namespace engine
