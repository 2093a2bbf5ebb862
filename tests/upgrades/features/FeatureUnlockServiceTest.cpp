/*
 * Follows an unlock from its source to the save. A currency, check or progression service changes,
 * a condition notices that it is met, and the unlock service raises Updated for the place, then
 * Unlocked once no condition is left. The tests fill the static data first, build the unlock
 * service from it, and only then hand the conditions their source services. They also check that
 * conditions let go of their sources, because the condition objects live in the static data and
 * outlast one unlock service.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/currencies/CurrencySaveData.h"
#include "core/currencies/CurrencyService.h"
#include "core/levels/ProgressionService.h"
#include "core/saves/BoolCatalog.h"
#include "core/saves/PlaceId.h"
#include "framework/localization/LocalizationManager.h"
#include "upgrades/features/CheckCondition.h"
#include "upgrades/features/ChecksService.h"
#include "upgrades/features/CurrencyCondition.h"
#include "upgrades/features/FeatureUnlockService.h"
#include "upgrades/features/ProgressionCondition.h"

namespace zorez::features {
namespace {

using checks::CheckId;
using conditions::CheckCondition;
using conditions::CurrencyCondition;
using conditions::ProgressionCondition;
using currencies::CurrencyId;
using numbers::BigValue;
using places::PlaceId;

class FeatureUnlockServiceTest : public ::testing::Test {
protected:
    FeatureUnlockServiceTest() {
        // The localization tables are shared by the whole process, so they are reset before and
        // after each test to keep texts from leaking between tests.
        localization::LocalizationManager::Reset();
        // The placeholder takes the required amount, so 1500 gives "Need 1.5a" and a threshold of
        // 2 gives "Level 2".
        localization::LocalizationManager::Read(std::vector<engine::TextResource>{
            {"t", "Key,English\nQuestCurrency,Need {0}\nProgressionCondition,Level {0}\n"}});
    }
    ~FeatureUnlockServiceTest() override { localization::LocalizationManager::Reset(); }

    // Call it after data and save are prepared. The listeners are added once the service exists,
    // so unlocks made inside its constructor leave no trace in events.
    std::unique_ptr<FeatureUnlockService<PlaceId>> Start() {
        auto service = std::make_unique<FeatureUnlockService<PlaceId>>(save, data);
        service->EventUnlocked.Add([this](PlaceId id) { events.push_back("Unlocked " + places::ToString(id)); });
        service->EventUpdated.Add([this](PlaceId id) { events.push_back("Updated " + places::ToString(id)); });
        return service;
    }

    saves::BoolCatalog<PlaceId> save;
    FeatureUnlockService<PlaceId>::StaticData data;
    currencies::CurrencySaveData currency;
    currencies::CurrencyService currencyService{currency};
    saves::CheckSet checkSet;
    checks::ChecksService checksService{checkSet};
    std::vector<std::string> events;
};

TEST_F(FeatureUnlockServiceTest, AnEmptyConditionArrayUnlocksDuringConstructionUnheard) {
    // With no conditions there is nothing to wait for: the place opens and is saved during
    // construction.
    data.Set(PlaceId::Converter1, FeatureConditions{});
    auto service = Start();
    EXPECT_TRUE(service->IsUnlocked(PlaceId::Converter1));
    EXPECT_TRUE(save.Get(PlaceId::Converter1));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(service->GetConditionsDescriptions(PlaceId::Converter1).empty());
}

TEST_F(FeatureUnlockServiceTest, CurrencyConditionIsMetAtTheThresholdAndNeverLocksAgain) {
    auto soft = std::make_shared<CurrencyCondition>(CurrencyId::Soft, BigValue(100));
    data.Set(PlaceId::Storage1, FeatureConditions{soft});
    auto service = Start();
    // This money arrives before the condition has its service, so the condition has to read the
    // balance when it is attached. It finds 99, one short.
    currencyService.Add(CurrencyId::Soft, 99);
    soft->SetService(currencyService);
    EXPECT_FALSE(service->IsUnlocked(PlaceId::Storage1));
    currencyService.Add(CurrencyId::Gems, 500);
    EXPECT_TRUE(events.empty());
    // 99 + 1 equals the threshold of 100 exactly, which is enough.
    currencyService.Add(CurrencyId::Soft, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"Updated Storage1", "Unlocked Storage1"}));
    EXPECT_TRUE(save.Get(PlaceId::Storage1));
    // After the unlock the condition is reset: it no longer counts as done and has stopped
    // listening to the currency service.
    EXPECT_FALSE(soft->IsDone());
    EXPECT_FALSE(currencyService.Changed.HasListeners());
    // The balance falls back to 0, but the place stays open because the unlock no longer depends
    // on the condition.
    currencyService.Add(CurrencyId::Soft, -100);
    EXPECT_TRUE(service->IsUnlocked(PlaceId::Storage1));
}

TEST_F(FeatureUnlockServiceTest, TwoConditionsUpdateThenUnlockAndDescribeWhatIsMissingInOrder) {
    auto check = std::make_shared<CheckCondition>(CheckId::SawPickedUp);
    auto soft = std::make_shared<CurrencyCondition>(CurrencyId::Soft, BigValue(1500));
    data.Set(PlaceId::Servers, FeatureConditions{check, soft});
    auto service = Start();
    check->SetService(checksService);
    soft->SetService(currencyService);
    EXPECT_EQ(service->GetConditionsDescriptions(PlaceId::Servers), (std::vector<std::string>{"???", "Need 1.5a"}));
    checksService.SetCheck(CheckId::SawPickedUp);
    EXPECT_EQ(events, (std::vector<std::string>{"Updated Servers"}));
    // A met condition drops out of the list, and the others keep their array order.
    EXPECT_EQ(service->GetConditionsDescriptions(PlaceId::Servers), (std::vector<std::string>{"Need 1.5a"}));
    // The check condition stops listening as soon as it is met, even though the place is still
    // locked.
    EXPECT_FALSE(checksService.EventChange.HasListeners());
    currencyService.Add(CurrencyId::Soft, 2000);
    // The second condition brings its own Updated before the single Unlocked.
    EXPECT_EQ(events, (std::vector<std::string>{"Updated Servers", "Updated Servers", "Unlocked Servers"}));
    EXPECT_FALSE(check->IsDone());
}

TEST_F(FeatureUnlockServiceTest, ProgressionConditionAndDisposalLeaveConditionsCleanForTheNextIsland) {
    levels::ProgressionSave progressionSave;
    const levels::ProgressionData progressionData({1, 1, 1}, {{}, {}, {}});
    levels::ProgressionService progression(progressionSave, progressionData, currencyService);
    auto stars = std::make_shared<ProgressionCondition>(2);
    auto soft = std::make_shared<CurrencyCondition>(CurrencyId::Soft, BigValue(10));
    data.Set(PlaceId::Miners, FeatureConditions{stars, soft});
    // Door1 is already open in the save, so its condition needs no source service and no event
    // names it.
    data.Set(PlaceId::Door1, FeatureConditions{std::make_shared<ProgressionCondition>(1)});
    save.Set(PlaceId::Door1, true);
    auto service = Start();
    stars->SetService(progression);
    soft->SetService(currencyService);
    EXPECT_EQ(stars->GetDescription(), "Level 2");
    progression.AddStar({});
    progression.AddStar({});
    EXPECT_TRUE(stars->IsDone());
    // The stars are enough, but Soft is still at 0, so Miners is updated and not unlocked.
    EXPECT_EQ(events, (std::vector<std::string>{"Updated Miners"}));
    // Disposing halfway must clear the met flag and both subscriptions. Otherwise the next service
    // built on the same conditions would start with old progress.
    service->Dispose();
    EXPECT_FALSE(stars->IsDone());
    EXPECT_FALSE(currencyService.Changed.HasListeners());
    EXPECT_FALSE(progression.EventProgressionChanged.HasListeners());
    EXPECT_FALSE(save.Get(PlaceId::Miners));
}

}  // namespace
}  // namespace zorez::features
