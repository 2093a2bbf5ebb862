/*
 * Checks that buttons, sliders, toggles, dropdowns and scroll rects notify their listeners when
 * something really changes, and that a control which can't be used stays quiet. The tests act as
 * the player through Press, DragTo, Choose and PointerInput, or as game code through the setters,
 * and collect the notifications in local lists or counters. PointerProbe shows which object a
 * pointer event reached and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace engine;

class ControlsTest : public zorez::testing::EngineTest {};

// A listener is identified by object and method together, so two instances sharing OnClick can
// tell whether removal matches the object as well.
struct Clicks {
    int count = 0;
    void OnClick() { ++count; }
};

// Records the pointer reaching its object.
class PointerProbe : public ComponentOf<PointerProbe>, public IPointerDownHandler, public IPointerUpHandler {
public:
    // Must be set before a pointer event reaches the probe, because the handlers use it without a
    // null check.
    std::vector<std::string>* calls = nullptr;
    void OnPointerDown(const PointerEventData&) override { calls->push_back(name() + ".down"); }
    void OnPointerUp(const PointerEventData&) override { calls->push_back(name() + ".up"); }
};

TEST_F(ControlsTest, ClickListenersAreAddedAndRemovedByIdentity) {
    auto* button = Make("Button")->AddComponent<Button>();
    Clicks a, b;
    button->onClick().Add(&a, &Clicks::OnClick);
    button->onClick().Add(&b, &Clicks::OnClick);
    button->Press();
    button->onClick().Remove(&a, &Clicks::OnClick);
    // By now the first listener is removed, so this press raises b to 2 and leaves a at 1.
    button->Press();
    EXPECT_EQ(a.count, 1);
    EXPECT_EQ(b.count, 2);
    button->onClick().Clear();
    button->Press();
    EXPECT_EQ(b.count, 2);
}

TEST_F(ControlsTest, AButtonClicksOnlyWhenItCanBeUsed) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the setup lambdas capture nothing and get
        // what they change as arguments.
        void (*setup)(GameObject* root, Button* button);
        bool clicks;
    };
    // The group cases put the CanvasGroup on the parent, so they show that a button obeys a group
    // above it. In "group off" the group forbids interaction but is itself disabled, so it has no
    // say and the click goes through.
    const Case cases[] = {
        {"usable", [](GameObject*, Button*) {}, true},
        {"not interactable", [](GameObject*, Button* b) { b->SetInteractable(false); }, false},
        {"component off", [](GameObject*, Button* b) { b->SetEnabled(false); }, false},
        {"parent inactive", [](GameObject* root, Button*) { root->SetActive(false); }, false},
        {"group not interactable",
         [](GameObject* root, Button*) { root->AddComponent<CanvasGroup>()->SetInteractable(false); }, false},
        {"group blocks no pointer",
         [](GameObject* root, Button*) { root->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); },
         false},
        {"group off",
         [](GameObject* root, Button*) {
             auto* g = root->AddComponent<CanvasGroup>();
             g->SetInteractable(false);
             g->SetEnabled(false);
         },
         true},
    };
    for (const auto& c : cases) {
        auto* root = Make(std::string("Root ") + c.name);
        auto* button = Make("Button", root->transform())->AddComponent<Button>();
        int clicks = 0;
        button->onClick().Add([&clicks] { ++clicks; });
        c.setup(root, button);
        button->Press();
        EXPECT_EQ(clicks, c.clicks ? 1 : 0) << c.name;
    }
}

TEST_F(ControlsTest, APointerGoesToTheNearestObjectWithAHandlerAndAllItsHandlers) {
    std::vector<std::string> calls;
    auto* row = Make("Row");
    auto* p1 = row->AddComponent<PointerProbe>();
    auto* p2 = row->AddComponent<PointerProbe>();
    p1->calls = p2->calls = &calls;
    // The icon has no handler of its own, so Down climbs to the row, where both probes are called.
    auto* icon = Make("Icon", row->transform());
    EXPECT_TRUE(PointerInput::Down(icon));
    EXPECT_TRUE(PointerInput::Up(row));
    EXPECT_EQ(calls, (std::vector<std::string>{"Row.down", "Row.down", "Row.up", "Row.up"}));
    // The probes handle down and up but not click, so there is no taker on the icon or its parent
    // and the call returns false.
    EXPECT_FALSE(PointerInput::Click(icon));
}

TEST_F(ControlsTest, AnAwaitedPressCompletesOnTheClickAndEndsCancelledOtherwise) {
    auto* button = Make("Button")->AddComponent<Button>();
    Task<> press = button->OnClickAsync();
    EXPECT_FALSE(press.IsCompleted());
    button->Press();
    EXPECT_EQ(press.Status(), TaskStatus::Succeeded);
    // The finished wait has taken its own listener off the button, so repeated waits don't pile
    // up.
    EXPECT_FALSE(button->onClick().HasListeners());

    CancellationTokenSource source;
    Task<> byToken = button->OnClickAsync(source.Token());
    // Clearing the listeners does not strand the wait: the token still ends it.
    button->onClick().Clear();
    source.Cancel();
    EXPECT_TRUE(byToken.IsCanceled());

    Task<> byDestroy = button->OnClickAsync();
    Destroy(button->gameObject());
    // The destroyed button needs a frame to go through before the pending wait is checked.
    engine().Step();
    EXPECT_TRUE(byDestroy.IsCanceled());
}

TEST_F(ControlsTest, SliderRaisesValueChangedOnlyWhenTheValueChanges) {
    auto* slider = Make("Slider")->AddComponent<Slider>();
    slider->SetMinValue(0.f);
    slider->SetMaxValue(10.f);
    std::vector<float> seen;
    slider->onValueChanged().Add([&seen](float v) { seen.push_back(v); });
    // Trace: 4 is reported and the repeated 4 is not. 25 is clamped to 10 and reported, and 12
    // also clamps to 10, so nothing changes. The 2 is set silently, and lowering the maximum to 1
    // then pulls the value down to 1, which is reported.
    slider->SetValue(4.f);
    slider->SetValue(4.f);
    slider->SetValue(25.f);
    slider->SetValue(12.f);
    slider->SetValueWithoutNotify(2.f);
    slider->SetMaxValue(1.f);
    EXPECT_EQ(seen, (std::vector<float>{4.f, 10.f, 1.f}));
    // The value 1 sits at the top of the range 0 to 1, hence a normalized value of 1.
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1.f);
}

TEST_F(ControlsTest, DraggingASliderSendsThePointerAndMovesOnlyAnInteractableSlider) {
    std::vector<std::string> calls;
    auto* g = Make("Volume");
    auto* slider = g->AddComponent<Slider>();
    g->AddComponent<PointerProbe>()->calls = &calls;
    std::vector<float> seen;
    slider->onValueChanged().Add([&](float v) {
        calls.push_back("changed");
        seen.push_back(v);
    });
    slider->DragTo(0.25f);
    // The value changes while the pointer is held, so the listener runs between down and up.
    EXPECT_EQ(calls, (std::vector<std::string>{"Volume.down", "changed", "Volume.up"}));
    slider->SetInteractable(false);
    slider->DragTo(0.75f);
    // The second drag finds the slider not interactable and adds no value.
    EXPECT_EQ(seen, (std::vector<float>{0.25f}));
}

TEST_F(ControlsTest, ToggleDropdownAndScrollRectChangeOnlyOnRealChanges) {
    auto* toggle = Make("Toggle")->AddComponent<Toggle>();
    std::vector<bool> flips;
    toggle->onValueChanged().Add([&flips](bool v) { flips.push_back(v); });
    // The press turns the toggle on, setting it on again changes nothing, and the next press turns
    // it off, which makes two notifications from three calls.
    toggle->Press();
    toggle->SetIsOn(true);
    toggle->Press();
    EXPECT_EQ(flips, (std::vector<bool>{true, false}));

    auto* caption = Make("Caption")->AddComponent<Text>();
    auto* dropdown = Make("Dropdown")->AddComponent<Dropdown>();
    dropdown->options() = {{"Low", nullptr}, {"Medium", nullptr}, {"High", nullptr}};
    dropdown->SetCaptionText(caption);
    std::vector<int> chosen;
    dropdown->onValueChanged().Add([&chosen](int v) { chosen.push_back(v); });
    dropdown->Choose(2);
    dropdown->SetValue(2);
    // The last index is 2, so 9 is out of range. The choice and the caption stay on "High" and no
    // listener is called.
    dropdown->SetValue(9);
    EXPECT_EQ(chosen, (std::vector<int>{2}));
    EXPECT_EQ(caption->text(), "High");
    dropdown->SetValueWithoutNotify(0);
    // The silent setter skips the listeners but still has to refresh the caption.
    EXPECT_EQ(caption->text(), "Low");

    auto* scroll = Make("Scroll")->AddComponent<ScrollRect>();
    int moves = 0;
    scroll->onValueChanged().Add([&moves](Vector2) { ++moves; });
    scroll->SetVerticalNormalizedPosition(1.f);
    // The x of -1 is clamped to 0. This is the one move counted, so the vertical position was
    // already 1 before the call above set it.
    scroll->SetNormalizedPosition({-1.f, 0.5f});
    EXPECT_EQ(scroll->normalizedPosition(), (Vector2{0.f, 0.5f}));
    EXPECT_EQ(moves, 1);
}

}  // namespace
