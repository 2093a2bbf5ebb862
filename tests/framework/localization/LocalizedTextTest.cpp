/*
 * Checks the components that put localized texts into a label and a dropdown. Each test sets the
 * keys before the first engine step, because the components fill in their texts at start, and then
 * changes the language to see them follow. The manager announces the change and the components
 * update within the SetLanguage call, so no further step is needed before reading the new text.
 */
#include <gtest/gtest.h>

#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedDropdown.h"
#include "framework/localization/LocalizedText.h"
#include "tests/framework/localization/LocalizationTestSupport.h"

namespace {
using namespace zorez::testing;
using zorez::localization::LocalizedDropdown;
using zorez::localization::LocalizedText;

class LocalizedTextTest : public LocalizationTest {
protected:
    // The base constructor has already reset the manager when this body runs, so the table loaded
    // here is the one the tests see.
    LocalizedTextTest() {
        Load({{"t",
               "Key,English,Russian\nTitle,Settings,Настройки\nCount,{0} of {1},{0} из {1}\n"
               "Low,Low,Низкое\nHigh,High,Высокое\n"}});
    }
};

TEST_F(LocalizedTextTest, FillsItsTextAtStartAndOnEveryLanguageChange) {
    auto* g = Make("Label");
    auto* text = g->AddComponent<engine::Text>();
    text->SetFont(engine::Font::Named("Latin"));
    auto* localized = g->AddComponent<LocalizedText>();
    localized->LocalizationKey = "Title";
    EXPECT_EQ(text->text(), "");
    engine().Step();
    EXPECT_EQ(text->text(), "Settings");

    Manager::FontsToChange fonts;
    fonts.Set(Lang::Russian, std::vector<Manager::AssetToChange>{
                                 {engine::Font::Named("Latin"), engine::Font::Named("Cyrillic")}});
    // The replacements must be in place before the language changes, since the label picks its
    // font while handling that change.
    Manager::SetFontsToChange(fonts);
    Manager::SetLanguage(Lang::Russian);
    EXPECT_EQ(text->text(), "Настройки");
    EXPECT_EQ(text->font(), engine::Font::Named("Cyrillic"));

    // Disabled it keeps following the language; destroyed it stops listening.
    localized->SetEnabled(false);
    Manager::SetLanguage(Lang::English);
    EXPECT_EQ(text->text(), "Settings");
    Destroy(g);
    engine().Step();
    // The label was the one listener in this test, so a listener left over here would be its own.
    EXPECT_FALSE(Manager::LocalizationChanged().HasListeners());
}

TEST_F(LocalizedTextTest, ArgumentsFormatAndAnEmptyKeyLeavesTheAuthoredText) {
    auto* counted = Make("Counted");
    auto* countText = counted->AddComponent<engine::Text>();
    auto* withArgs = counted->AddComponent<LocalizedText>();
    withArgs->LocalizationKey = "Count";
    withArgs->Args = {"2", "7"};

    auto* authored = Make("Authored");
    auto* fixedText = authored->AddComponent<engine::Text>();
    fixedText->SetText("as authored");
    // The key stays empty, so the component must neither clear the text nor look anything up,
    // which would log a missing translation.
    authored->AddComponent<LocalizedText>();
    engine().Step();
    EXPECT_EQ(countText->text(), "2 of 7");
    EXPECT_EQ(fixedText->text(), "as authored");
    EXPECT_FALSE(log.Contains("[Localization]"));
}

TEST_F(LocalizedTextTest, ADropdownGetsItsOptionsAndCaptionTranslated) {
    auto* caption = Make("Caption")->AddComponent<engine::Text>();
    auto* g = Make("Quality");
    auto* dropdown = g->AddComponent<engine::Dropdown>();
    // The placeholder options are matched with the keys by position, so Low goes to option 0 and
    // High to option 1.
    dropdown->options() = {{"?", nullptr}, {"?", nullptr}};
    dropdown->SetCaptionText(caption);
    // Option 1 is selected before the start, so the caption has to become High and not the text of
    // the first option.
    dropdown->SetValueWithoutNotify(1);
    g->AddComponent<LocalizedDropdown>()->LocalizationKeys = {"Low", "High"};
    engine().Step();
    EXPECT_EQ(dropdown->options()[0].text, "Low");
    EXPECT_EQ(caption->text(), "High");
    Manager::SetLanguage(Lang::Russian);
    EXPECT_EQ(dropdown->options()[1].text, "Высокое");
    EXPECT_EQ(caption->text(), "Высокое");
}

}  // namespace
