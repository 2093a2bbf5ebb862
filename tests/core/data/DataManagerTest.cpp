/*
 * Checks the data root that hands out game settings and timers. The root comes into being when it
 * is first asked for, stays when scenes are unloaded, and works on whichever save it was last
 * given through SetSaveData. Registering the data components also makes it the answer to the
 * framework's DataRoot query, which is static state that the fixture has to clear.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/data/DataComponents.h"
#include "core/data/DataManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "framework/singletons/DataRoot.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace engine;
using zorez::data::DataManager;
using zorez::data::TimerId;
using zorez::data::TimerTable;
using zorez::saves::GameSettingsSave;

class DataManagerTest : public zorez::testing::EngineTest {
protected:
    // A query left behind would make the registering test fail at its first line, which expects no
    // data root yet.
    ~DataManagerTest() override { zorez::tools::DataRoot::SetInitializedQuery(nullptr); }
};

TEST_F(DataManagerTest, AskingCreatesTheDataRootWhichOutlivesSceneLoads) {
    EXPECT_TRUE(DataManager::IsInitialized());
    DataManager* root = DataManager::Instance();
    EXPECT_EQ(root->gameObject()->name(), "DataManager");
    // The reference tells whether the object is still alive after the unload; comparing raw
    // addresses alone would not prove it.
    Ref<DataManager> rootRef(root);
    engine().UnloadScene(scene());
    engine().CreateScene("Next", 1);
    ASSERT_TRUE(rootRef);
    EXPECT_EQ(DataManager::Instance(), root);
}

TEST_F(DataManagerTest, SettingsAreNeverNullAndStartFromADefaultSave) {
    auto settings = DataManager::Settings();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->Vibration());
    EXPECT_EQ(settings->QualityId(), zorez::saves::QualityId::High);
    ASSERT_NE(DataManager::Timers(), nullptr);
    // A timer that was not set reads as empty text.
    EXPECT_EQ(DataManager::Timers()->CheckTimer(TimerId::ShopHcPackFree), "");
}

TEST_F(DataManagerTest, SettingsAndTimersWorkOnTheSaveTheyAreHanded) {
    auto save = std::make_shared<GameSettingsSave>();
    auto timers = std::make_shared<TimerTable>();
    timers->Set(TimerId::ShopScPackAds, "20300101120000");
    DataManager::Instance()->SetSaveData(save, timers);

    // The setters write straight into the shared save object, so the changes show there without a
    // separate saving step.
    DataManager::Settings()->SetVibration(false);
    DataManager::Settings()->SetMusicVolume(0.25f);
    EXPECT_FALSE(save->Vibration);
    EXPECT_FLOAT_EQ(save->MusicVolume, 0.25f);
    EXPECT_EQ(DataManager::Timers()->CheckTimer(TimerId::ShopScPackAds), "20300101120000");
    DataManager::Timers()->SetTimer(TimerId::ShopHcPackAds, zorez::data::TimersDataManager::Now());
    EXPECT_TRUE(timers->Contains(TimerId::ShopHcPackAds));

    // A null save is refused with an error and the former one stays in use: vibration still reads
    // false, while a default save would give true.
    DataManager::Instance()->SetSaveData(nullptr, nullptr);
    EXPECT_FALSE(DataManager::Settings()->Vibration());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no game settings given"));
}

TEST_F(DataManagerTest, RegisteringMakesItTheDataRootThatFrameworkComponentsWaitFor) {
    EXPECT_FALSE(zorez::tools::DataRoot::IsInitialized());
    zorez::data::RegisterDataComponents();
    EXPECT_TRUE(ComponentRegistry::IsRegistered("DataManager"));
    EXPECT_TRUE(zorez::tools::DataRoot::IsInitialized());
    // Asking through DataRoot reaches the DataManager, so a live component can be found
    // afterwards.
    EXPECT_NE(FindFirstObjectByType<DataManager>(), nullptr);
}

}  // namespace
