/*
 * Checks that UI objects described in JSON come out of scene loading with their fields, references
 * and places set. Each test parses a description, loads it through the scene manager and looks up
 * the resulting components by object name. One covers field conversion, including values out of
 * range or of the wrong type, and the other covers layout under a panel that starts inactive.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace engine;

class UiSceneTest : public zorez::testing::EngineTest {
protected:
    // The component types must be registered before a test loads its description, since the JSON
    // refers to them by name.
    UiSceneTest() { RegisterUiComponents(); }
};

TEST_F(UiSceneTest, AuthoredWidgetsReadTheirFieldsAndReferences) {
    // Two values here are bad on purpose: a fillAmount of 2 is beyond the range, and "yes" is a
    // string where interactable needs a boolean. The load must still succeed with both present.
    auto description = nlohmann::json::parse(R"({
      "objects": [ { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
        { "name": "Title", "components": [
            { "type": "RectTransform", "fields": { "sizeDelta": [300, 80], "anchoredPosition": [0, 100] } },
            { "type": "Text", "fields": { "text": "Hello", "font": "Main", "color": [1, 0, 0] } } ] },
        { "name": "Icon", "components": [ { "type": "Image", "fields": { "sprite": "coin", "fillAmount": 2 } } ] },
        { "name": "Quality", "components": [
            { "type": "Dropdown", "fields": { "options": ["Low", "High"], "value": 1, "captionText": "Canvas/Title" } },
            { "type": "Button", "fields": { "interactable": "yes" } } ] } ] } ] })");
    Scene* s = engine().Scenes().LoadFromDescription("ui.json", 5, description, false);
    ASSERT_NE(s, nullptr);
    auto* canvas = s->FindRoot("Canvas");
    auto* title = canvas->transform()->Find("Title")->gameObject();
    EXPECT_EQ(title->GetComponent<Text>()->text(), "Hello");
    EXPECT_EQ(title->GetComponent<Text>()->font(), Font::Named("Main"));
    // The authored colour has three numbers, and the missing alpha becomes 1.
    EXPECT_EQ(title->GetComponent<Text>()->color(), (Color{1.f, 0.f, 0.f, 1.f}));
    // The title is anchored to the canvas centre at 540, 960, and its authored offset of 100 lifts
    // it to y 1060.
    EXPECT_EQ(title->GetComponent<RectTransform>()->position(), (Vector3{540.f, 1060.f, 0.f}));
    auto* icon = canvas->transform()->Find("Icon")->gameObject()->GetComponent<Image>();
    EXPECT_EQ(icon->sprite()->name(), "coin");
    // A number out of range is clamped, from 2 down to 1, while the wrongly typed field below
    // falls back to its default.
    EXPECT_FLOAT_EQ(icon->fillAmount(), 1.f);
    auto* quality = canvas->transform()->Find("Quality")->gameObject();
    // The field holds the object path "Canvas/Title", which the loader resolves to the Text
    // component on that object.
    EXPECT_EQ(quality->GetComponent<Dropdown>()->captionText(), title->GetComponent<Text>());
    // A bad field is named in the log and keeps its default.
    EXPECT_TRUE(quality->GetComponent<Button>()->interactable());
    // The message gives the scene file, the object's path, the component and the field, so an
    // author can find the bad entry.
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "ui.json: object 'Canvas/Quality' component 'Button' field 'interactable'"));
}

// An element under a panel that loads hidden has its authored place in the panel at once;
// a place the game gives it before the panel first shows is kept when the panel wakes.
TEST_F(UiSceneTest, ElementsUnderAHiddenPanelArePlacedBeforeThePanelShows) {
    auto description = nlohmann::json::parse(R"({
      "objects": [ { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
        { "name": "Panel", "active": false,
          "components": [ { "type": "RectTransform", "fields": { "sizeDelta": [200, 200], "anchoredPosition": [0, -400] } } ],
          "children": [
            { "name": "Authored", "components": [ { "type": "RectTransform", "fields": { "anchoredPosition": [0, 70] } } ] },
            { "name": "Moved", "components": [ { "type": "RectTransform", "fields": { "anchoredPosition": [0, 140] } } ] } ] } ] } ] })");
    Scene* s = engine().Scenes().LoadFromDescription("panel.json", 5, description, false);
    ASSERT_NE(s, nullptr);
    Transform* panel = s->FindRoot("Canvas")->transform()->Find("Panel");
    auto* authored = panel->Find("Authored")->gameObject()->GetComponent<RectTransform>();
    auto* moved = panel->Find("Moved")->gameObject()->GetComponent<RectTransform>();
    // Read while the panel is still inactive, so the authored place can't depend on the panel
    // having been shown.
    EXPECT_EQ(authored->anchoredPosition(), (Vector2{0.f, 70.f}));
    // Replaces the authored 0, 140 while the panel is hidden. If waking applied the authored
    // fields again, the last check would find 0, 140 instead of 20, 0.
    moved->SetAnchoredPosition({20.f, 0.f});
    panel->gameObject()->SetActive(true);
    // The offsets add up through the parents: canvas centre 960, panel -400, element +70, which
    // makes y 630.
    EXPECT_EQ(authored->position(), (Vector3{540.f, 960.f - 400.f + 70.f, 0.f}));
    EXPECT_EQ(moved->anchoredPosition(), (Vector2{20.f, 0.f}));
}

}  // namespace
