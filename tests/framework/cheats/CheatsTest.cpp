/*
 * Covers the two halves of the cheat panel: the tap gesture that unlocks it and the manager that
 * fills it with rows. Gesture tests press a shared button in groups separated by pauses and read
 * the combo and tap counts. Panel tests register providers with CheatManager, show the panel, and
 * read the rows back from its children. CheatManager is static, so registrations and the panel
 * pointer outlive a test unless the fixture takes them back. Destroyed rows stay as children until
 * the frame ends, so a step is needed before child counts are exact.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/cheats/CheatElementBehaviour.h"
#include "framework/cheats/CheatManager.h"
#include "framework/cheats/CheatPanelSetup.h"
#include "framework/cheats/CheatPanelShowHide.h"
#include "framework/cheats/CheatsComponents.h"
#include "framework/cheats/ShowOnRightTaps.h"
#include "framework/cheats/TestCheatExample.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace engine;
using namespace zorez::cheats;

class GestureTest : public zorez::testing::EngineTest {
protected:
    GestureTest() {
        button = Make("Corner")->AddComponent<Button>();
        panel = Make("Panel");
        panel->SetActive(false);
        gesture = Make("Gesture")->AddComponent<ShowOnRightTaps>();
        gesture->SetTargets(button, {panel});
        // The component was added before it had its targets, so it is switched off and on to be
        // enabled again with the button in place.
        gesture->SetEnabled(false);
        gesture->SetEnabled(true);
    }
    // Taps in one group, then a pause that ends the group.
    void Group(int taps) {
        for (int i = 0; i < taps; ++i)
            button->Press();
        engine().StepSeconds(1.1f);
    }
    Button* button;
    GameObject* panel;
    ShowOnRightTaps* gesture;
};

TEST_F(GestureTest, GroupsOfOneTwoAndThreeTapsActivateAndThenEveryTapSwitches) {
    Group(1);
    Group(2);
    EXPECT_FALSE(gesture->isActivated());
    Group(3);
    EXPECT_TRUE(gesture->isActivated());
    // The group of three only unlocks the gesture; the panel first changes on the next press.
    EXPECT_FALSE(panel->activeSelf());
    button->Press();
    EXPECT_TRUE(panel->activeSelf());
    button->Press();
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(GestureTest, AGroupThatIsNotOneLongerThanTheLastCountedOneIsIgnored) {
    struct Case {
        std::vector<int> groups;
        bool activated;
        int combo;
    };
    // After 1, a group of 3 is skipped because 2 is due, so the combo stays 1. In the second case
    // the following 2 and 3 then complete it, and activation puts the combo back to 0. Starting
    // with 2 counts nothing, and a repeated 1 or 2 neither advances nor resets the combo.
    const Case cases[] = {
        {{1, 3}, false, 1},
        {{1, 3, 2, 3}, true, 0},
        {{2, 3}, false, 0},
        {{1, 1, 2, 2, 3}, true, 0},
    };
    for (const auto& c : cases) {
        auto* fresh = Make("Fresh")->AddComponent<ShowOnRightTaps>();
        fresh->SetTargets(button, {panel});
        fresh->SetEnabled(false);
        fresh->SetEnabled(true);
        // Both gestures listen to the same button and switch the same panel, so the fixture's one
        // is silenced to leave only the fresh one counting.
        gesture->SetEnabled(false);
        for (int taps : c.groups)
            Group(taps);
        EXPECT_EQ(fresh->isActivated(), c.activated) << c.groups.size();
        EXPECT_EQ(fresh->comboCount(), c.combo) << c.groups.size();
        fresh->SetEnabled(false);
    }
}

TEST_F(GestureTest, FiveTapsMoreThanTheComboInOneGroupStartOver) {
    Group(1);
    Group(2);
    ASSERT_EQ(gesture->comboCount(), 2);
    // With a combo of 2, six taps are 4 more than it and are kept; the seventh makes 5 more and
    // clears both counts.
    for (int i = 0; i < 6; ++i)
        button->Press();
    EXPECT_EQ(gesture->tapCount(), 6);
    button->Press();
    EXPECT_EQ(gesture->tapCount(), 0);
    EXPECT_EQ(gesture->comboCount(), 0);
}

TEST_F(GestureTest, ADisabledGestureHearsNoTaps) {
    gesture->SetEnabled(false);
    button->Press();
    EXPECT_EQ(gesture->tapCount(), 0);
}

class CheatPanelTest : public zorez::testing::EngineTest {
protected:
    CheatPanelTest() {
        panel = Make("Panel");
        panel->SetActive(false);
        templateObject = Engine::CreateTemplate("Row");
        rowTemplate = templateObject->AddComponent<CheatElementBehaviour>();
        rowTemplate->SetParts(templateObject->AddComponent<Text>(), templateObject->AddComponent<Button>());
        CheatManager::Initialize(panel->transform(), rowTemplate);
    }
    ~CheatPanelTest() override {
        // Last first, so the registry's freed slots hand out registration order again.
        for (auto it = providers.rbegin(); it != providers.rend(); ++it)
            CheatManager::Unregister(*it);
        // The static manager must not keep pointers to this test's panel and row template.
        CheatManager::Initialize(nullptr, nullptr);
    }

    // The rows still standing (a replaced row goes at the end of the frame).
    std::vector<GameObject*> Rows() const {
        std::vector<GameObject*> out;
        for (int i = 0; i < panel->transform()->childCount(); ++i) {
            GameObject* g = panel->transform()->GetChild(i)->gameObject();
            if (!g->IsDestroyPending())
                out.push_back(g);
        }
        return out;
    }
    std::vector<std::string> RowTexts() const {
        std::vector<std::string> out;
        for (auto* g : Rows())
            out.push_back(g->GetComponent<Text>()->text());
        return out;
    }
    Object* Provider(const std::string& name) {
        auto* g = Make(name);
        providers.push_back(g);
        return g;
    }

    GameObject* panel;
    std::shared_ptr<GameObject> templateObject;
    CheatElementBehaviour* rowTemplate;
    std::vector<Object*> providers;
};

using Texts = std::vector<std::string>;

TEST_F(CheatPanelTest, ShowingListsEveryActionOnceAndHidingClearsThePanel) {
    CheatManager::Register(Provider("A"),
                           std::vector<CheatActionDescription>{{"One", nullptr}, {"Two", nullptr}});
    CheatManager::Register(Provider("B"), std::vector<CheatActionDescription>{{"Three", nullptr}});
    EXPECT_TRUE(RowTexts().empty());
    CheatManager::Show();
    // The second Show replaces the rows instead of adding to them; the step below removes the old
    // ones, leaving 3 children.
    CheatManager::Show();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(RowTexts(), (Texts{"One", "Two", "Three"}));
    engine().Step();
    EXPECT_EQ(panel->transform()->childCount(), 3);
    CheatManager::Hide();
    engine().Step();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(panel->transform()->childCount(), 0);
}

TEST_F(CheatPanelTest, TheRegistryChangesTheRowsAtOnceOnlyWhileThePanelShows) {
    CheatManager::Register(Provider("A"), std::vector<CheatActionDescription>{{"One", nullptr}});
    CheatManager::Register(Provider("B"), std::vector<CheatActionDescription>{{"Hidden", nullptr}});
    EXPECT_TRUE(RowTexts().empty());
    CheatManager::Show();
    CheatManager::Register(Provider("C"), std::vector<CheatActionDescription>{{"Late", nullptr}});
    EXPECT_EQ(RowTexts(), (Texts{"One", "Hidden", "Late"}));
    CheatManager::Unregister(providers[1]);
    EXPECT_EQ(RowTexts(), (Texts{"One", "Late"}));
    // A provider cannot be registered twice, even with an empty list.
    EXPECT_THROW(CheatManager::Register(providers[0], std::vector<CheatActionDescription>{}),
                 std::invalid_argument);
}

TEST_F(CheatPanelTest, ARowRunsItsActionAndARowWithoutOneDoesNothing) {
    int runs = 0;
    int generated = 0;
    // The generator is called afresh by Show, so two Shows bring generated to 2 and the list can
    // change between them.
    CheatManager::Register(
        Provider("A"), CheatManager::Actions([&] {
            ++generated;
            return std::vector<CheatActionDescription>{{"Run", [&runs] { ++runs; }}, {"Empty", nullptr}};
        }));
    CheatManager::Show();
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    rows[0]->GetComponent<Button>()->Press();
    rows[1]->GetComponent<Button>()->Press();
    EXPECT_EQ(runs, 1);
    CheatManager::Show();
    EXPECT_EQ(generated, 2);
}

TEST_F(CheatPanelTest, ADestroyedProviderThatNeverUnregisteredShowsNoRows) {
    Object* a = Provider("A");
    CheatManager::Register(a, std::vector<CheatActionDescription>{{"Gone", nullptr}});
    // The registry still holds this provider, so Show has to notice that the object is gone.
    Destroy(static_cast<GameObject*>(a));
    engine().Step();
    CheatManager::Show();
    EXPECT_TRUE(RowTexts().empty());
}

TEST_F(CheatPanelTest, TheSceneComponentsSetUpOpenAndCloseThePanel) {
    auto* setup = Make("Setup")->AddComponent<CheatPanelSetup>();
    // Undoes the fixture's own Initialize, so the panel can only be wired by the setup component.
    CheatManager::Initialize(nullptr, nullptr);
    setup->SetPanel(panel->transform(), rowTemplate);
    engine().Step();
    auto* toggled = Make("Toggled");
    toggled->SetActive(false);
    // Added to an inactive object, the component is not enabled until SetActive(true), by which
    // time the example has registered its actions.
    toggled->AddComponent<CheatPanelShowHide>();
    auto* example = Make("Example")->AddComponent<TestCheatExample>();
    toggled->SetActive(true);
    EXPECT_EQ(RowTexts(), (Texts{"Cheat health", "Reset health"}));
    Rows()[1]->GetComponent<Button>()->Press();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Reset health"));
    toggled->SetActive(false);
    EXPECT_FALSE(panel->activeSelf());
    // Disabling the example withdraws its actions, so the next opening has no rows.
    example->SetEnabled(false);
    toggled->SetActive(true);
    EXPECT_TRUE(RowTexts().empty());
}

}  // namespace
