/*
 * Checks how the service hires miners and passes grades on to them. The fixture supplies a miner
 * template and small level tables, and the service reads both when it is activated. Grades bought
 * afterwards go to the miners already working as well as to the new one. The game state holding
 * the list of miners is reached through a shared instance, so it is cleared around each test.
 */
#include "production/miners/MinersService.h"

#include <gtest/gtest.h>

#include "production/miners/MinerView.h"
#include "production/storages/BagView.h"
#include "tests/production/miners/MinersTestSupport.h"

namespace zorez::production {
namespace {

using currencies::CurrencyId;
using resources::ResId;

// Builds a level table in the order of the values, each level priced at 10; the first value is the
// one in force before any upgrade.
template <class T>
grades::LevelDataList<T> Table(std::initializer_list<T> values) {
    grades::LevelDataList<T> table;
    for (T value : values) table.AddLevelData(grades::GradeData<T>(numbers::BigValue(10), value));
    return table;
}

class MinersServiceTest : public testing::MinersWorld {
protected:
    MinersServiceTest() {
        AddResourceKinds();
        StartService();
        MakeStorage();
        minerTemplate = engine::Engine::CreateTemplate("Miner");
        auto* minerBag = minerTemplate->AddComponent<views::storages::BagView>();
        // MinerView is given the BagView of the same template, so the bag component has to be
        // added first.
        minerTemplate->AddComponent<MinerView>()->SetMinerParts(nullptr, minerBag);
        minersData._minerView = minerTemplate;
        minersData._workersCountByLevel = Table<int>({2, 3});
        minersData._workersSpeedByLevel = Table<float>({2.5f, 4.f});
        minersData._workersBagSizeByLevel = Table<int>({6, 8});
        minersData._workersDamageByLevel = Table<int>({3, 5});
        // Cleared before the service is built, so miners left in the shared state cannot distort
        // the size check.
        gameDataState->Miners().clear();
        miners = std::make_unique<MinersService>(minersData, minersSave, currencyService, *service, storage,
                                                 *gameDataState);
    }
    ~MinersServiceTest() override {
        // The miners are disposed before the shared list is emptied and before the fixture's
        // storage and save are destroyed.
        miners->Dispose();
        gameDataState->Miners().clear();
    }

    std::shared_ptr<engine::GameObject> minerTemplate;
    MinersStaticData minersData;
    saves::MinersSave minersSave;
    std::shared_ptr<game::GameDataState> gameDataState = game::GameDataState::Instance();
    std::unique_ptr<MinersService> miners;
};

TEST_F(MinersServiceTest, NobodyIsHiredBeforeActivateWhichHiresTheCountLevelAtTheStorage) {
    EXPECT_EQ(miners->WorkersCount(), 0);
    miners->Activate();
    miners->Activate();
    ASSERT_EQ(miners->WorkersCount(), 2) << "a second Activate hires nobody more";
    EXPECT_EQ(gameDataState->Miners().size(), 2u);
    // The values are the first entries of the tables: 2 miners with bag size 6 and damage 3,
    // standing at the storage's server point.
    for (const auto& miner : miners->Workers()) {
        EXPECT_EQ(miner->Bag().Size(), 6);
        EXPECT_EQ(miner->Damage(), 3);
        EXPECT_EQ(miner->View().Position(), storageView.serverPoint);
    }
}

TEST_F(MinersServiceTest, GradesReachEveryMinerAndACountGradeHiresTheDifference) {
    miners->Activate();
    currencyService.Add(CurrencyId::Soft, numbers::BigValue(100));
    currencyService.Add(CurrencyId::Gems, numbers::BigValue(100));
    ASSERT_TRUE(miners->DamageLevelUpService().TryLevelUp());
    ASSERT_TRUE(miners->BagSizeLevelUpService().TryLevelUp());
    // A copy is kept rather than a reference into the list, since hiring the third miner may move
    // the list's elements.
    const auto first = miners->Workers()[0];
    ASSERT_TRUE(miners->CountLevelUpService().TryLevelUp());
    ASSERT_EQ(miners->WorkersCount(), 3);
    EXPECT_EQ(miners->Workers()[0], first) << "the miners already hired stay";
    // The loop includes the miner hired last, so it also shows that a newcomer gets the current
    // grades, 3 -> 5 damage and 6 -> 8 bag size, not the first ones.
    for (const auto& miner : miners->Workers()) {
        EXPECT_EQ(miner->Damage(), 5);
        EXPECT_EQ(miner->Bag().Size(), 8);
    }
    EXPECT_EQ(currencyService.Count(CurrencyId::Gems), numbers::BigValue(90)) << "the count grade is paid in Gems";
}

TEST_F(MinersServiceTest, WithoutAPooledViewNoMinerIsHired) {
    // Changing the data after construction still takes effect, because the service looks up the
    // view when hiring. The message appears twice, once for each miner of the first count level.
    minersData._minerView = nullptr;
    miners->Activate();
    EXPECT_EQ(miners->WorkersCount(), 0);
    EXPECT_EQ(log.Count("Could not find miner view in pool with name "), 2);
}

}  // namespace
}  // namespace zorez::production
