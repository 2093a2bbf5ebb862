/*
 * Checks the hint bubble, the popup manager with its settings popup, and the tutorial popup. Hints
 * and tutorials are asked for through EventManager: a pressed HintShower or a broadcast request
 * reaches the popup, which shows itself, animates or fits itself to a target, and closes on a
 * release, a tap or a time-out. Listeners and texts are static state, so the base fixture clears
 * them before and after each test. The timing checks add up the stepped seconds since the press or
 * request.
 */
#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/events/EventManager.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/ui/popups/HintShower.h"
#include "framework/ui/popups/PopupHint.h"
#include "framework/ui/popups/PopupSettings.h"
#include "framework/ui/popups/PopupTutorial.h"
#include "framework/ui/popups/PopupsManager.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace engine;
using namespace zorez::ui::popups;
using zorez::events::EventManager;
using zorez::localization::LocalizationManager;

class PopupsTest : public zorez::testing::EngineTest {
protected:
    PopupsTest() {
        EventManager::Clear();
        LocalizationManager::Reset();
        // The table has a header row naming the key column and the language, then one row per
        // text.
        LocalizationManager::Read(
            std::vector<TextResource>{{"hints", "Key,English\nHint.Saw,Saw the trees\n"}});
        canvas = Make("Canvas");
        canvas->AddComponent<Canvas>();
    }
    ~PopupsTest() override {
        EventManager::Clear();
        LocalizationManager::Reset();
    }
    GameObject* canvas;
};

class HintTest : public PopupsTest {
protected:
    HintTest() {
        auto* popup = Make("PopupHint", canvas->transform());
        container = Make("Bubble", popup->transform());
        // The x of 540 matters later: a shown bubble ends at this x, while its height comes from
        // the button.
        container->transform()->SetPosition({540.f, 1500.f, 0.f});
        text = Make("Text", container->transform())->AddComponent<Text>();
        hint = popup->AddComponent<PopupHint>();
        hint->SetParts(text, container->transform());
        // The popup was enabled when it was added, before it had its parts. Switching it off and
        // on enables it again with them.
        hint->SetEnabled(false);
        hint->SetEnabled(true);
        button = Make("HintButton", canvas->transform());
        button->transform()->SetPosition({200.f, 300.f, 0.f});
        button->AddComponent<HintShower>()->SetKey("Hint.Saw");
    }
    float Scale() const { return container->transform()->localScale().x; }

    GameObject* container;
    Text* text;
    PopupHint* hint;
    GameObject* button;
};

TEST_F(HintTest, AHeldHintGrowsInUnscaledTimeAndHidesHalfASecondPlusTwentyAfterThePress) {
    EXPECT_FALSE(container->activeSelf());
    // With game time at a standstill, the bubble can grow only if its animation uses unscaled
    // time.
    engine().SetTimeScale(0.f);
    PointerInput::Down(button);
    EXPECT_TRUE(container->activeSelf());
    EXPECT_EQ(text->text(), "Saw the trees");
    // The press sets the start scale at once, before a frame has passed.
    EXPECT_FLOAT_EQ(Scale(), 0.1f);
    engine().StepSeconds(0.55f);
    EXPECT_FLOAT_EQ(Scale(), 1.f);
    // Full size is reached after 0.5 s. By then the bubble stands 250 above the button, at y = 300
    // + 250 = 550.
    Vector3 top = container->transform()->position();
    EXPECT_NEAR(top.x, 540.f, 1e-3f);
    EXPECT_NEAR(top.y, 300.f + 250.f, 1e-3f);

    // Still held: 0.5 s of growing plus 20 s of showing, then the shrink.
    engine().StepSeconds(19.9f);
    // 0.55 + 19.9 = 20.45 s since the press, just short of the 20.5 s after which it hides.
    EXPECT_FLOAT_EQ(Scale(), 1.f);
    engine().StepSeconds(0.2f);
    // The shrink has begun (its in-back ease first swells a little).
    EXPECT_NE(Scale(), 1.f);
    EXPECT_TRUE(container->activeSelf());
    // The shrink began at 20.5 s and takes 0.5 s; the clock is now at 21.15 s, so the bubble is
    // off.
    engine().StepSeconds(0.5f);
    EXPECT_FALSE(container->activeSelf());
    // While shrinking, the bubble goes back to the button it came from.
    Vector3 back = container->transform()->position();
    EXPECT_NEAR(back.x, 200.f, 1e-3f);
    EXPECT_NEAR(back.y, 300.f, 1e-3f);
}

TEST_F(HintTest, ReleasingEarlierHidesAtOnceAndAnEmptyKeySendsNothing) {
    PointerInput::Down(button);
    engine().StepSeconds(2.f);
    PointerInput::Up(button);
    // The release only starts the shrink; the bubble stays active until that ends 0.5 s later.
    EXPECT_TRUE(container->activeSelf());
    engine().StepSeconds(0.55f);
    EXPECT_FALSE(container->activeSelf());

    auto* silent = Make("Silent", canvas->transform());
    // SetKey is not called, so the key stays empty and the press must not bring up the bubble.
    silent->AddComponent<HintShower>();
    PointerInput::Down(silent);
    EXPECT_FALSE(container->activeSelf());
}

TEST_F(HintTest, ADisabledBubbleHearsNoHintsAndStopsItsAnimation) {
    PointerInput::Down(button);
    // Disabled in the frame of the press, so the scale has to stay at its start value of 0.1 while
    // time passes.
    hint->SetEnabled(false);
    engine().StepSeconds(1.f);
    EXPECT_FLOAT_EQ(Scale(), 0.1f);
    EXPECT_FALSE(EventManager::HasListeners<zorez::events::EventShowHint>());
}

TEST_F(PopupsTest, TheManagerHidesEveryPopupWhenItWakesAndSettingsCloseByEitherButton) {
    auto* managerObject = Make("Popups", canvas->transform());
    // Kept off while the children are added, so the manager finds them all when it wakes.
    managerObject->SetActive(false);
    auto* settings = Make("Settings", managerObject->transform());
    auto* other = Make("Other", managerObject->transform());
    auto* close = Make("Close", settings->transform())->AddComponent<Button>();
    auto* overlay = Make("Overlay", settings->transform())->AddComponent<Button>();
    auto* popupSettings = settings->AddComponent<PopupSettings>();
    popupSettings->SetButtons(close, overlay);
    auto* manager = managerObject->AddComponent<PopupsManager>();
    managerObject->SetActive(true);
    EXPECT_FALSE(settings->activeSelf());
    EXPECT_FALSE(other->activeSelf());

    for (Button* b : {close, overlay}) {
        // The popup is opened anew for each button, as the press before has closed it.
        settings->SetActive(true);
        b->Press();
        EXPECT_FALSE(settings->activeSelf());
    }
    other->SetActive(true);
    manager->HideAll();
    EXPECT_FALSE(other->activeSelf());
}

class TutorialPopupTest : public PopupsTest {
protected:
    TutorialPopupTest() {
        auto* managerObject = Make("Popups", canvas->transform());
        managerObject->SetActive(false);
        popupObject = Make("Tutorial", managerObject->transform());
        mask = RectTransform::Of(Make("Mask", popupObject->transform()));
        frame = RectTransform::Of(Make("Frame", popupObject->transform()));
        maskButton = mask->gameObject()->AddComponent<Button>();
        popup = popupObject->AddComponent<PopupTutorial>();
        popup->SetParts(mask, frame, maskButton);
        managerObject->AddComponent<PopupsManager>()->SetPopupTutorial(popup);
        // Waking the manager hides the tutorial popup, so it starts closed and only a request
        // opens it.
        managerObject->SetActive(true);
        target = RectTransform::Of(Make("Target", canvas->transform()));
        target->SetSizeDelta({300.f, 120.f});
        // The corner pivot and the odd position and size differ from one another on purpose: a
        // value that is not copied from the target shows up in the checks.
        target->SetPivot({0.f, 1.f});
        target->SetAnchoredPosition({-100.f, 400.f});
    }
    // The request keeps the pointer and not the count, so the counter must live for as long as the
    // popup can still close.
    void Request(int* closes) {
        zorez::events::EventShowTutorial request;
        request.Target = Ref<Transform>(target->transform());
        request.OnClose = [closes] { ++*closes; };
        EventManager::Broadcast(request);
    }
    GameObject* popupObject;
    RectTransform* mask;
    RectTransform* frame;
    Button* maskButton;
    PopupTutorial* popup;
    RectTransform* target;
};

TEST_F(TutorialPopupTest, FitsOverTheTargetAfterFourFramesAndATapClosesIt) {
    int closes = 0;
    Request(&closes);
    EXPECT_TRUE(popupObject->activeSelf());
    // The popup opens at once, but the mask stays hidden until it has been fitted, in the fourth
    // frame.
    EXPECT_FALSE(mask->gameObject()->activeSelf());
    engine().StepFrames(3);
    EXPECT_FALSE(mask->gameObject()->activeSelf());
    engine().Step();
    ASSERT_TRUE(mask->gameObject()->activeSelf());
    for (RectTransform* part : {mask, frame}) {
        EXPECT_EQ(part->size(), (Vector2{300.f, 120.f}));
        EXPECT_EQ(part->pivot(), (Vector2{0.f, 1.f}));
        EXPECT_EQ(part->position(), target->position());
    }
    // A second request while it shows is dropped.
    int ignored = 0;
    Request(&ignored);
    // Closes the first request only: its callback runs once and the dropped one's never.
    maskButton->Press();
    EXPECT_FALSE(popupObject->activeSelf());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(ignored, 0);
    // The click handler must go when the popup closes, or a later tap would report a second close.
    EXPECT_FALSE(maskButton->onClick().HasListeners());
    // The stopped time-out never closes it again.
    engine().StepSeconds(21.f);
    EXPECT_EQ(closes, 1);
}

TEST_F(TutorialPopupTest, ClosesByItselfAfterTwentySecondsOfGameTime) {
    int closes = 0;
    Request(&closes);
    engine().StepSeconds(19.f);
    EXPECT_TRUE(popupObject->activeSelf());
    // 19 + 1.2 = 20.2 s since the request, just past the limit of 20 s.
    engine().StepSeconds(1.2f);
    EXPECT_FALSE(popupObject->activeSelf());
    EXPECT_EQ(closes, 1);
    // A tap after the time-out must not run the callback again.
    maskButton->Press();
    EXPECT_EQ(closes, 1);
}

TEST_F(TutorialPopupTest, APopupDestroyedWhileShowingNeverClosesLater) {
    int closes = 0;
    Request(&closes);
    // Five frames go past the fitting in the fourth, so the popup is destroyed while it is fully
    // shown and its time-out is running.
    engine().StepFrames(5);
    Destroy(popupObject);
    // Past the 20 s limit. A time-out that outlived the popup would raise closes; destruction
    // itself does not count as closing.
    engine().StepSeconds(21.f);
    EXPECT_EQ(closes, 0);
}

}  // namespace
