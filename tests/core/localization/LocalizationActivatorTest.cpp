/*
 * Checks how the language is chosen at start and changed by a button. The activator takes the
 * saved language, or the device's when the saved one is unusable, and falls back to a default if
 * the result is not enabled. The button steps through the enabled languages and stores each choice
 * in the settings. Both work on LocalizationManager, whose state is static, so the fixtures reset
 * it around each test.
 */
#include <gtest/gtest.h>

#include "core/data/DataManager.h"
#include "core/localization/LanguageButton.h"
#include "core/localization/LocalizationActivator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizedText.h"
#include "framework/singletons/DataRoot.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace engine;
using zorez::data::DataManager;
using zorez::localization::LanguageButton;
using zorez::localization::LocalizationActivator;
using zorez::localization::LocalizationManager;
using Lang = SystemLanguage;

class LocalizationActivatorTest : public zorez::testing::EngineTest {
protected:
    LocalizationActivatorTest() {
        LocalizationManager::Reset();
        // Russian differs from the default used in most cases, so a result taken from the device
        // can be told from one taken from the default.
        LocalizationManager::SetDeviceLanguage(Lang::Russian);
    }
    ~LocalizationActivatorTest() override {
        LocalizationManager::Reset();
        // The query is static as well and would otherwise carry over into the next test.
        zorez::tools::DataRoot::SetInitializedQuery(nullptr);
    }
    void Activate(std::vector<Lang> enabled, Lang defaultLanguage) {
        auto* g = Make("Localization");
        // The list and the default are set before the frame runs, as the tests read the outcome
        // straight after this one step.
        g->AddComponent<LocalizationActivator>()->Configure(std::move(enabled), defaultLanguage);
        engine().Step();
    }
};

TEST_F(LocalizationActivatorTest, TheSavedLanguageIsUsedWhenEnabledElseTheDefault) {
    struct Case {
        Lang saved;
        std::vector<Lang> enabled;
        Lang defaultLanguage;
        Lang expected;
        // The name of the language looked for, before the enabled list is applied: German is
        // logged even where English is then chosen.
        const char* logged;
    };
    // In order: a saved language that is enabled, two that are not and take the default, a Chinese
    // variant that settles for plain Chinese, and two unusable values, Unknown and 77, that give
    // way to the device's Russian.
    const Case cases[] = {
        {Lang::Russian, {Lang::English, Lang::Russian}, Lang::English, Lang::Russian, "Russian"},
        {Lang::German, {Lang::English, Lang::Russian}, Lang::English, Lang::English, "German"},
        {Lang::German, {Lang::French, Lang::Russian}, Lang::French, Lang::French, "German"},
        {Lang::ChineseTraditional,
         {Lang::English, Lang::Chinese},
         Lang::English,
         Lang::Chinese,
         "ChineseTraditional"},
        {Lang::Unknown, {Lang::English, Lang::Russian}, Lang::English, Lang::Russian, "Russian"},
        {static_cast<Lang>(77), {Lang::English, Lang::Russian}, Lang::English, Lang::Russian, "Russian"},
    };
    for (const auto& c : cases) {
        LocalizationManager::Reset();
        LocalizationManager::SetDeviceLanguage(Lang::Russian);
        DataManager::Settings()->SetLanguage(c.saved);
        // Several rows expect the same logged name, so a line left from an earlier row could
        // satisfy a later one.
        log.Clear();
        Activate(c.enabled, c.defaultLanguage);
        EXPECT_EQ(LocalizationManager::Language(), c.expected) << c.logged;
        EXPECT_TRUE(log.Contains(LogLevel::Info, std::string("Application.systemLanguage = ") + c.logged));
        EXPECT_EQ(LocalizationManager::Languages(), c.enabled);
        // The activator does not write the language back.
        EXPECT_EQ(DataManager::Settings()->Language(), c.saved);
    }
}

TEST_F(LocalizationActivatorTest, SceneTextsShowTheChosenLanguage) {
    DataManager::Settings()->SetLanguage(Lang::Russian);
    auto* label = Make("Label");
    auto* text = label->AddComponent<Text>();
    // The label exists before a language is chosen, so its text has to follow the activator's
    // choice. The saved Russian wins over the default English.
    label->AddComponent<zorez::localization::LocalizedText>()->LocalizationKey = "QualityId.Low";
    Activate({Lang::English, Lang::Russian}, Lang::English);
    EXPECT_EQ(text->text(), "Низкое");
}

class LanguageButtonTest : public LocalizationActivatorTest {
protected:
    LanguageButton* MakeButton() {
        auto* g = Make("Language");
        // The object stays inactive until both components are on it, so the LanguageButton first
        // becomes active with a Button beside it to listen to.
        g->SetActive(false);
        g->AddComponent<Button>();
        auto* b = g->AddComponent<LanguageButton>();
        g->SetActive(true);
        return b;
    }
    void Click(LanguageButton* b) { b->gameObject()->GetComponent<Button>()->Press(); }
};

TEST_F(LanguageButtonTest, EachClickStepsToTheNextEnabledLanguageAndStoresIt) {
    LocalizationManager::SetEnabledLanguages({Lang::English, Lang::Russian, Lang::German});
    LocalizationManager::SetLanguage(Lang::Russian);
    int changes = 0;
    LocalizationManager::LocalizationChanged().Add([&changes] { ++changes; });
    auto* button = MakeButton();
    // Starting from Russian, the second of three, the steps are German, back round to English,
    // then Russian again.
    const Lang expected[] = {Lang::German, Lang::English, Lang::Russian};
    for (Lang language : expected) {
        Click(button);
        EXPECT_EQ(LocalizationManager::Language(), language);
        EXPECT_EQ(DataManager::Settings()->Language(), language);
    }
    EXPECT_EQ(changes, 3);
    // A language outside the list steps to the first.
    LocalizationManager::SetLanguage(Lang::Thai);
    Click(button);
    EXPECT_EQ(LocalizationManager::Language(), Lang::English);
}

TEST_F(LanguageButtonTest, WithOneLanguageAClickChangesNothingAndWithNoneItIsReported) {
    LocalizationManager::SetEnabledLanguages({Lang::English});
    int changes = 0;
    LocalizationManager::LocalizationChanged().Add([&changes] { ++changes; });
    auto* button = MakeButton();
    Click(button);
    // The next language after the only one is itself, and that must not count as a change.
    EXPECT_EQ(changes, 0);
    LocalizationManager::SetEnabledLanguages({});
    Click(button);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no language is enabled"));
    // Two languages are enabled again, so a click that was heard would step to Russian. Staying on
    // English shows that the disabled component ignores it.
    button->SetEnabled(false);
    LocalizationManager::SetEnabledLanguages({Lang::English, Lang::Russian});
    Click(button);
    EXPECT_EQ(LocalizationManager::Language(), Lang::English);
}

}  // namespace
