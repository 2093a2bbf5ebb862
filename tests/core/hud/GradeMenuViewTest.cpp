/*
 * Opens and closes the grade menu and its description panel through their buttons and checks the
 * texts they show. The fixture supplies the built menu. Menu events are written into one string
 * together with the state at that moment, so a single comparison covers their number, order and
 * timing.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/localization/LocalizationManager.h"
#include "tests/support/GradeMenuFixture.h"

namespace zorez::views::hud {
namespace {

using localization::LocalizationManager;

class GradeMenuViewTest : public testing::GradeMenuTest {
protected:
    GradeMenuViewTest() {
        // IsClosed is asked inside the handler, which pins that the state changes before the event
        // is raised.
        menu->EventMenuOpened.Add([this] { events += "opened(" + std::string(menu->IsClosed() ? "closed" : "open") + ") "; });
        menu->EventMenuClosed.Add([this] { events += "closed(" + std::string(menu->IsClosed() ? "closed" : "open") + ") "; });
    }
    // Loaded texts are static state and would carry over into later tests.
    ~GradeMenuViewTest() override { LocalizationManager::Reset(); }

    std::string events;
};

TEST_F(GradeMenuViewTest, OpensOnEveryShowAndTheCloseButtonIsWiredOnlyWhileOpen) {
    EXPECT_TRUE(menu->IsClosed());
    EXPECT_FALSE(CloseButton().onClick().HasListeners());
    menu->ShowMenu();
    menu->ShowMenu();
    EXPECT_EQ(events, "opened(open) opened(open) ");
    EXPECT_FALSE(menu->IsClosed());
    // Two shows leave one listener; a second would make one press close the menu twice.
    EXPECT_EQ(CloseButton().onClick().ListenerCount(), 1u);

    CloseButton().Press();
    EXPECT_EQ(events, "opened(open) opened(open) closed(closed) ");
    EXPECT_TRUE(menu->IsClosed());
    EXPECT_FALSE(CloseButton().onClick().HasListeners());
}

TEST_F(GradeMenuViewTest, DescriptionPanelClosesFromAnyOfItsButtonsWithoutMenuEvents) {
    menu->ShowMenu();
    // Drops the opening event, so that the string stays empty unless the panel raises one.
    events.clear();
    Panel().ShowMenu();
    // This button sits directly under the menu object, yet it closes the description panel and
    // leaves the menu open.
    auto* back = menu->gameObject()->transform()->Find("Back")->gameObject()->GetComponent<engine::Button>();
    back->Press();
    EXPECT_FALSE(Panel().gameObject()->activeSelf());
    EXPECT_FALSE(back->onClick().HasListeners());
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(menu->IsClosed());
}

TEST_F(GradeMenuViewTest, ValueTextsTakePrefixAndSuffixAndAnEmptyNextValueShowsTheMaximum) {
    // Has to come before the texts are set, since "Maximum" is a localized word.
    LocalizationManager::Read("Localization");
    Panel().SetCurrentValueText("3");
    Panel().SetNextValueText("4");
    MainRow().SetCurrentValueText("5");
    EXPECT_EQ(Panel().CurrentValueText()->text(), "x3!");
    EXPECT_EQ(Panel().NextValueText()->text(), "x4!");
    EXPECT_EQ(menu->gameObject()->transform()->Find("Main/Value")->gameObject()->GetComponent<engine::Text>()->text(),
              "x5!");
    // The word replaces the whole text, without the "x" and "!" around a value.
    Panel().SetNextValueText("");
    EXPECT_EQ(Panel().NextValueText()->text(), "Maximum");
}

}  // namespace
}  // namespace zorez::views::hud
