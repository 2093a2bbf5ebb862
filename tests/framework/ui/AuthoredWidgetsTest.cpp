/*
 * Loads a scene from a JSON description and checks that widgets receive their lists, references
 * and plain settings from it. The fixture first registers the component types, because the loader
 * finds them by the names in the description. The test then reads the log for the faulty entries
 * and works the loaded widgets to see that their references are connected.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/UiComponents.h"
#include "framework/cheats/CheatsComponents.h"
#include "framework/cheats/ShowOnRightTaps.h"
#include "framework/localization/LocalizationComponents.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/tools/ToolsComponents.h"
#include "framework/ui/UiComponents.h"
#include "framework/ui/tools/DiscordButton.h"
#include "framework/ui/tools/SwitchObjects.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace engine;

class AuthoredWidgetsTest : public zorez::testing::EngineTest {
protected:
    AuthoredWidgetsTest() {
        // The engine and the framework each have a function of this name. Both are needed: one for
        // types such as Button and Text, the other for the framework's own widgets.
        engine::RegisterUiComponents();
        zorez::RegisterUiComponents();
        zorez::RegisterToolsComponents();
        zorez::RegisterCheatsComponents();
        zorez::RegisterLocalizationComponents();
        // The manager's state is static and outlives a test, so it is cleared here and again in
        // the destructor.
        zorez::localization::LocalizationManager::Reset();
    }
    ~AuthoredWidgetsTest() override { zorez::localization::LocalizationManager::Reset(); }
};

TEST_F(AuthoredWidgetsTest, ListsOfReferencesAndSettingsComeFromTheSceneFile) {
    // The _enabled list holds two faulty entries on purpose: a path that leads to no object and a
    // number in place of a path.
    auto description = nlohmann::json::parse(R"({
      "objects": [
        { "name": "A" }, { "name": "B" },
        { "name": "Switch", "components": [
            { "type": "SwitchObjects", "fields": { "_enabled": ["A", "Nowhere", 3], "_disabled": ["B"], "_isEnabled": true } } ] },
        { "name": "Community", "components": [
            { "type": "Button" },
            { "type": "DiscordButton", "fields": { "DiscordChannelLink": "https://example.org/join" } } ] },
        { "name": "Corner", "components": [
            { "type": "Button" },
            { "type": "ShowOnRightTaps", "fields": { "_button": "Corner", "_toEnablee": ["A"] } } ] },
        { "name": "Labels", "components": [ { "type": "Text" }, { "type": "LocalizedText", "fields": { "LocalizationKey": "QualityId.Low" } } ] },
        { "name": "Bar", "components": [ { "type": "HealthProgressBar" }, { "type": "VisibilityChecker" } ] }
      ] })");
    Scene* s = engine().Scenes().LoadFromDescription("widgets.json", 3, description, false);
    // Faulty references are logged but do not stop the load.
    ASSERT_NE(s, nullptr);
    // The message leads to the exact entry: file, object, component, field and an index counted
    // from 0.
    EXPECT_TRUE(log.Contains(
        LogLevel::Error,
        "widgets.json: object 'Switch' component 'SwitchObjects' field '_enabled[1]': no object at "
        "'Nowhere'; the reference stays empty"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "field '_enabled[2]': must be an object path"));
    // The switch applied its authored state when it woke: A on, B off.
    EXPECT_TRUE(s->FindRoot("A")->activeSelf());
    EXPECT_FALSE(s->FindRoot("B")->activeSelf());
    auto* switcher = s->FindRoot("Switch")->GetComponent<zorez::ui::tools::SwitchObjects>();
    // Swaps both lists. The reference to 'Nowhere' stayed empty, so the switch has to get past it
    // to reach the valid ones.
    switcher->Set(false);
    EXPECT_FALSE(s->FindRoot("A")->activeSelf());
    EXPECT_TRUE(s->FindRoot("B")->activeSelf());

    // A plain string is copied as written and not looked up as an object path.
    EXPECT_EQ(s->FindRoot("Community")->GetComponent<zorez::ui::tools::DiscordButton>()->DiscordChannelLink,
              "https://example.org/join");
    auto* taps = s->FindRoot("Corner")->GetComponent<zorez::cheats::ShowOnRightTaps>();
    // The _button path names the object that holds the component itself. A count of 1 shows that
    // the reference was found and the press arrives.
    s->FindRoot("Corner")->GetComponent<Button>()->Press();
    EXPECT_EQ(taps->tapCount(), 1);
}

}  // namespace
