/*
 * Checks buttons that change the game speed and buttons that open or share a link. Components are
 * mostly wired on inactive objects, then activated, pressed through the engine Button and judged
 * by label text, icons, the engine time scale and the static TimeManager::DefaultGameSpeed. The
 * speed tests share a data-root query that can report "not ready yet". The link tests swap in a
 * recording opener, so presses leave a list of links to compare. Both fixtures change process-wide
 * state and put it back in their destructors.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/LinkOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/async/TimeManager.h"
#include "framework/singletons/DataRoot.h"
#include "framework/ui/tools/DiscordButton.h"
#include "framework/ui/tools/ShareButton.h"
#include "framework/ui/tools/SpeedButton.h"
#include "framework/ui/tools/SpeedButtonLoading.h"
#include "framework/ui/tools/SpeedUpButton.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace engine;
using namespace zorez::ui::tools;
using zorez::tools::DataRoot;
using zorez::tools::time_utils::TimeManager;

// Gives each test a data root it can switch on or off through the dataRoot flag. The flag is read
// when a component asks, so a test may flip it after the button exists.
class SpeedButtonsTest : public zorez::testing::EngineTest {
protected:
    SpeedButtonsTest() {
        DataRoot::SetInitializedQuery([this] { return dataRoot; });
        TimeManager::DefaultGameSpeed = 1.f;
    }
    ~SpeedButtonsTest() override {
        // The query installed by the constructor captures this fixture, so it must be replaced
        // before the fixture goes away, or a later call would read a dead object.
        DataRoot::SetInitializedQuery({});
        // The default speed is static and outlives the test, so a value such as 1.5 left here
        // would decide what the next test starts from.
        TimeManager::DefaultGameSpeed = 1.f;
    }
    // An inactive object with a button and a label, to add the speed component to.
    GameObject* ButtonObject(Text*& label) {
        auto* g = Make("Speed");
        // Inactive from the start, so the component does not come alive before the test has called
        // SetParts; callers activate the object themselves.
        g->SetActive(false);
        g->AddComponent<Button>();
        label = Make("Label")->AddComponent<Text>();
        return g;
    }
    bool dataRoot = true;
};

TEST_F(SpeedButtonsTest, SpeedButtonCyclesTheTimeScaleAndLeavesTheDefaultSpeedAlone) {
    Text* label;
    auto* g = ButtonObject(label);
    g->AddComponent<SpeedButton>()->SetParts({1.f, 1.5f, 2.f}, label);
    engine().SetTimeScale(1.f);
    g->SetActive(true);
    EXPECT_EQ(label->text(), "X1");
    // The list has three speeds and the loop presses four times: 1 to 1.5, to 2, back round to 1,
    // then 1.5 again, which covers the wrap and the step after it. The first label has a capital
    // X, the ones after a press a small one.
    const char* expected[] = {"x1.5", "x2", "x1", "x1.5"};
    const float scales[] = {1.5f, 2.f, 1.f, 1.5f};
    for (int i = 0; i < 4; ++i) {
        g->GetComponent<Button>()->Press();
        EXPECT_EQ(label->text(), expected[i]);
        EXPECT_FLOAT_EQ(engine().timeScale(), scales[i]);
    }
    // This button changes only the engine's time scale; SpeedButtonLoading and SpeedUpButton below
    // also write the default speed.
    EXPECT_FLOAT_EQ(TimeManager::DefaultGameSpeed, 1.f);
}

TEST_F(SpeedButtonsTest, SpeedButtonWaitsForTheDataRootAndStopsListeningWhenDisabled) {
    dataRoot = false;
    Text* label;
    auto* g = ButtonObject(label);
    g->AddComponent<SpeedButton>()->SetParts({2.f}, label);
    g->SetActive(true);
    // Until the data root is ready the button leaves its label blank. One frame after the flag
    // turns true it shows X1, which is the current speed and not an entry of the list {2}.
    EXPECT_EQ(label->text(), "");
    dataRoot = true;
    engine().Step();
    EXPECT_EQ(label->text(), "X1");
    g->SetActive(false);
    // Invoked on the event itself, so the result does not depend on how Press treats an inactive
    // object. The only listed speed is 2, so a listener still attached would show up as a scale
    // other than 1.
    g->GetComponent<Button>()->onClick().Invoke();
    EXPECT_FLOAT_EQ(engine().timeScale(), 1.f);
}

TEST_F(SpeedButtonsTest, SpeedButtonLoadingStartsFromTheFirstEntryWhenTheSpeedIsNotListed) {
    struct Case {
        bool dataRoot;
        float defaultSpeed;
        bool setNow;
        const char* shownFirst;
        int indexFirst;
        float defaultAfterClick;
        float scaleAfterClick;
    };
    // With the list {1, 2}, speed 3 is not found and gives index -1, so the click lands on entry
    // 0, speed 1. Speed 2 is entry 1 and wraps to 0. Without a data root the default of 2 is not
    // looked up: the button starts at X1, entry 0, and the click moves to entry 1, speed 2.
    const Case cases[] = {
        {true, 3.f, false, "X3", -1, 1.f, 1.f},
        {true, 2.f, true, "X2", 1, 1.f, 1.f},
        {false, 2.f, true, "X1", 0, 2.f, 2.f},
    };
    for (const auto& c : cases) {
        dataRoot = c.dataRoot;
        TimeManager::DefaultGameSpeed = c.defaultSpeed;
        engine().SetTimeScale(1.f);
        Text* label;
        auto* g = ButtonObject(label);
        auto* button = g->AddComponent<SpeedButtonLoading>();
        button->SetParts({1.f, 2.f}, label, c.setNow);
        g->SetActive(true);
        EXPECT_EQ(label->text(), c.shownFirst);
        EXPECT_EQ(button->currentSpeedIndex(), c.indexFirst);
        g->GetComponent<Button>()->Press();
        // The next index is (current + 1) modulo the list size, so -1 needs no special case: (-1 +
        // 1) % 2 is 0.
        EXPECT_EQ(button->currentSpeedIndex(), (c.indexFirst + 1) % 2);
        EXPECT_FLOAT_EQ(TimeManager::DefaultGameSpeed, c.defaultAfterClick);
        EXPECT_FLOAT_EQ(engine().timeScale(), c.scaleAfterClick);
    }
}

TEST_F(SpeedButtonsTest, SpeedUpButtonTogglesAndShowsNeitherIconAtOneAndAHalf) {
    auto* on = Make("On");
    auto* off = Make("Off");
    auto* g = Make("SpeedUp");
    g->SetActive(false);
    g->AddComponent<Button>();
    g->AddComponent<SpeedUpButton>()->SetIcons(on, off);
    // Set before activation because the icons are chosen when the component comes alive. At 1.5
    // neither fits: the off icon stands for 1 and the on icon for 2.
    TimeManager::DefaultGameSpeed = 1.5f;
    g->SetActive(true);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    // The first press goes from 1.5 down to 1 and not up to 2; from 1 the next press goes to 2.
    // Each press writes both the default speed and the time scale.
    g->GetComponent<Button>()->Press();
    EXPECT_FLOAT_EQ(TimeManager::DefaultGameSpeed, 1.f);
    EXPECT_FLOAT_EQ(engine().timeScale(), 1.f);
    EXPECT_TRUE(off->activeSelf());
    g->GetComponent<Button>()->Press();
    EXPECT_FLOAT_EQ(TimeManager::DefaultGameSpeed, 2.f);
    EXPECT_FLOAT_EQ(engine().timeScale(), 2.f);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
}

// Wrapping an index needs a list size above zero, so an empty list has to be caught before the
// next speed is picked. The expected message carries the object name "Speed" given in
// ButtonObject.
TEST_F(SpeedButtonsTest, AnEmptySpeedListIsReportedInsteadOfCrashing) {
    Text* label;
    auto* g = ButtonObject(label);
    g->AddComponent<SpeedButton>()->SetParts({}, label);
    g->SetActive(true);
    g->GetComponent<Button>()->Press();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Speed button 'Speed' has no speeds to choose from."));
    EXPECT_FLOAT_EQ(engine().timeScale(), 1.f);
}

// Replaces the opener shared by DiscordButton with one in Recording mode. SetOpener hands back the
// one it replaces, which is kept in previous and restored at the end.
class CommunityButtonTest : public zorez::testing::EngineTest {
protected:
    CommunityButtonTest() : opener(std::make_shared<LinkOpener>(LinkOpener::Mode::Recording)) {
        previous = DiscordButton::SetOpener(opener);
    }
    ~CommunityButtonTest() override { DiscordButton::SetOpener(previous); }
    DiscordButton* MakeButton(const std::string& link) {
        auto* g = Make("Community");
        g->SetActive(false);
        g->AddComponent<Button>();
        auto* b = g->AddComponent<DiscordButton>();
        // The link is set while the object is inactive, so it is in place before the component is
        // first enabled.
        b->DiscordChannelLink = link;
        g->SetActive(true);
        return b;
    }
    std::shared_ptr<LinkOpener> opener;
    std::shared_ptr<LinkOpener> previous;
};

TEST_F(CommunityButtonTest, OpensItsLinkOnlyThroughTheSafeOpener) {
    struct Case {
        const char* link;
        bool opened;
    };
    // Schemes http and https pass in either letter case. Other schemes, a text without a scheme
    // and a link with a space are refused. The link with $( ) has an accepted scheme and no space,
    // so it is passed on as plain text.
    const Case cases[] = {
        {"https://community.example.org/invite/abc", true},
        {"HTTP://community.example.org/x", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"https://example.org/a b", false},
        {"https://example.org/$(reboot)", true},
        {"--help", false},
    };
    for (const auto& c : cases) {
        // All rows share one opener, so each compares with the count before its own press: one
        // more when the link opens, the same when it is refused.
        std::size_t before = opener->OpenedLinks().size();
        MakeButton(c.link)->gameObject()->GetComponent<Button>()->Press();
        EXPECT_EQ(opener->OpenedLinks().size(), before + (c.opened ? 1 : 0)) << c.link;
        if (c.opened) {
            // The recorded link must equal the input character for character; the capital HTTP,
            // for one, is not rewritten.
            EXPECT_EQ(opener->OpenedLinks().back(), c.link);
        }
    }
}

TEST_F(CommunityButtonTest, AnEmptyLinkOpensNothingAndADisabledButtonIgnoresPresses) {
    auto* empty = MakeButton("");
    empty->gameObject()->GetComponent<Button>()->Press();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no community link is set"));
    auto* b = MakeButton("https://example.org/");
    // Only the DiscordButton is disabled here. The engine Button beside it stays enabled, so it is
    // the component that has to ignore the press.
    b->SetEnabled(false);
    b->gameObject()->GetComponent<Button>()->Press();
    EXPECT_TRUE(opener->OpenedLinks().empty());

    auto* share = Make("Share")->AddComponent<Button>();
    auto* shareButton = share->gameObject()->AddComponent<ShareButton>();
    shareButton->SetButton(share);
    // The component was added to an active object before it knew its button. Switching it off and
    // on lets it enable again with the button set, and it then attaches its listener.
    shareButton->SetEnabled(false);
    shareButton->SetEnabled(true);
    EXPECT_TRUE(share->onClick().HasListeners());
    share->Press();
    shareButton->SetEnabled(false);
    EXPECT_FALSE(share->onClick().HasListeners());
}

}  // namespace
