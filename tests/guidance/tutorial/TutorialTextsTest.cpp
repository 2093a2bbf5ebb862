/*
 * Looks up a fixed list of localization keys in the texts read from the manager's own folder, once
 * with English selected and once with Russian. The manager keeps its texts and its language in
 * static state, so the test resets it before reading and again at the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/SystemLanguage.h"
#include "framework/localization/LocalizationManager.h"
#include "tests/support/EngineFixture.h"

namespace zorez::tutorial {
namespace {

using localization::LocalizationManager;

// The engine's resources are the authored data.
class TutorialTextsTest : public zorez::testing::EngineTest {};

// Every line and tooltip the islands' scripts show has a text of its own in
// English and in Russian.
TEST_F(TutorialTextsTest, EveryKeyTheScriptsShowIsWrittenInBothLanguages) {
    LocalizationManager::Reset();
    LocalizationManager::Read(LocalizationManager::kFolder);
    const char* keys[] = {
        "tutorial.hello", "tutorial.thisIs", "tutorial.letsMakeMoney", "tutorial.letsGetReady",
        "tutorial.weAreReady", "tutorial.chekOutGift", "tutorial.likeIt", "tutorial.letsGetIngredients",
        "tutorial.putInBlender", "tutorial.blenderMakesJuice", "tutorial.letsSellJuice", "tutorial.deliverJuice",
        "tutorial.firstIncome", "tutorial.profitIsntMuch", "tutorial.letsReinvest", "tutorial.profitIncreased",
        "tutorial.letsDoBusines", "tutorial.hereWhatWeNeed", "tutorial.NowWeHaveStaff", "toolTip.CashierDescription",
        "tutorial.leveledUp", "tutorial.youGetEnergy", "tutorial.abilitiesMakesPower", "tutorial.letsUseEnergy",
        "tutorial.thatsHowImprove", "tutorial.youGotCard", "tutorial.cardsHavePower", "tutorial.letskeepMakeMoney",
        "tutorial.enoughMoneyToChangeIslend", "tutorial.placeTooSmall", "level1.thisIslend", "level1.letsMakeaLot",
        "toolTip.ServersDescription", "toolTip.HunterDescription"};
    for (const char* key : keys) {
        // Names the key in the failures of this pass, as the checks for an empty text don't print
        // it themselves.
        SCOPED_TRACE(key);
        LocalizationManager::SetLanguage(engine::SystemLanguage::English);
        const std::string english = LocalizationManager::Localize(key);
        LocalizationManager::SetLanguage(engine::SystemLanguage::Russian);
        const std::string russian = LocalizationManager::Localize(key);
        EXPECT_FALSE(english.empty());
        EXPECT_FALSE(russian.empty());
        EXPECT_NE(english, russian);
        // Compared by content, as one side is a std::string; fails if a lookup hands back the key
        // in place of a text.
        EXPECT_NE(english, key);
    }
    // Reached even after a failed key, because EXPECT checks don't end the test; without it
    // Russian would stay selected for tests that follow in the same process.
    LocalizationManager::Reset();
}

}  // namespace
}  // namespace zorez::tutorial
