/*
 * Sends mouse, key and finger input through a running session and checks what the joystick, a
 * button, the touchscreen and the session make of it. The fixture builds one small scene: a player
 * that walks by the joystick's direction, and a button that counts its clicks. Who received a
 * press can then be read from the player's position, the walker's count of pressed frames and the
 * click count. Pointer tests send input, run frames to let it through and then read that state,
 * while the key test calls the input object directly.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/Joystick.h"
#include "engine/input/Touchscreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/display/DisplayTest.h"

namespace {

using engine::Vector2;

// Walks along the joystick's direction, 5 units a second (x to x, y to z).
class Walker : public engine::ComponentOf<Walker> {
public:
    engine::Joystick* joystick = nullptr;
    // Counts a held joystick even while its direction is zero, so a press that moves nobody still
    // shows up.
    int pressedFrames = 0;

protected:
    void Update() override {
        const Vector2 d = joystick->direction();
        pressedFrames += joystick->isPressed() ? 1 : 0;
        transform()->Translate(engine::Vector3{d.x, 0.f, d.y} * (5.f * engine::Engine::Current().deltaTime()));
    }
};

class WindowInputTest : public zorez::testing::DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        MakeCamera();
        player = Make("Player");
        walker = player->AddComponent<Walker>();
        // Update reads this pointer without a null check, so it has to be set before the first
        // frame runs.
        walker->joystick = Make("Joystick")->AddComponent<engine::Joystick>();
        engine::GameObject* canvas = MakeCanvas();
        engine::GameObject* buttonObject = MakeElement("Button", canvas, {0.5f, 0.f}, {0.f, 200.f}, {300.f, 120.f});
        buttonObject->AddComponent<engine::Image>();
        button = buttonObject->AddComponent<engine::Button>();
        button->onClick().Add([this] { ++clicks; });
        Frames(1);
    }

    float X() const { return player->transform()->position().x; }

    engine::GameObject* player = nullptr;
    Walker* walker = nullptr;
    engine::Button* button = nullptr;
    int clicks = 0;
    const Vector2 centre{540.f, 960.f};
    // The button is anchored to the middle of the bottom edge and raised by 200, which on a canvas
    // centred at (540, 960) puts it at (540, 200).
    const Vector2 onButton{540.f, 200.f};
};

TEST_F(WindowInputTest, ADragFromTheCentreToTheRightWalksAlongXUntilReleased) {
    MouseDown(centre);
    Frames(1);
    EXPECT_TRUE(walker->joystick->isPressed());
    MouseMove({centre.x + 300.f, centre.y});
    // At 5 units a second, sixty frames of a sixtieth each make 5 units; the tolerance of 0.2
    // leaves room for about two frames' walk.
    Frames(60);
    EXPECT_NEAR(walker->joystick->direction().x, 1.f, 1e-4f);
    EXPECT_NEAR(walker->joystick->direction().y, 0.f, 1e-4f);
    EXPECT_NEAR(X(), 5.f, 0.2f);
    EXPECT_NEAR(player->transform()->position().z, 0.f, 1e-4f);

    MouseUp({centre.x + 300.f, centre.y});
    Frames(1);
    // Taken one frame after the release, so a last step made in that frame is not mistaken for
    // walking on.
    const float stopped = X();
    Frames(30);
    EXPECT_FALSE(walker->joystick->isPressed());
    EXPECT_FLOAT_EQ(X(), stopped);
    EXPECT_EQ(clicks, 0);
}

TEST_F(WindowInputTest, AShortDragPushesTheJoystickPartWay) {
    MouseDown(centre);
    // The push grows with the distance from where the press began: half the radius upwards gives
    // (0, 0.5), while the 300 pixels of the long drag give the full 1.
    MouseMove({centre.x, centre.y + engine::WindowInput::kJoystickRadius * 0.5f});
    Frames(1);
    EXPECT_NEAR(walker->joystick->direction().x, 0.f, 0.02f);
    EXPECT_NEAR(walker->joystick->direction().y, 0.5f, 0.02f);
    MouseUp(centre);
    Frames(1);
}

TEST_F(WindowInputTest, AClickOnAButtonRaisesItsClickOnce) {
    MouseDown(onButton);
    Frames(1);
    MouseUp(onButton);
    Frames(1);
    // Idle frames after the release would expose a click that is raised again on later frames.
    Frames(5);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(walker->pressedFrames, 0);
}

TEST_F(WindowInputTest, ADragThatStartsOnAButtonNeitherWalksNorClicksOffIt) {
    MouseDown(onButton);
    Frames(1);
    // This ends at (940, 600), well outside the 300 by 120 button, so the release must not count
    // as a click.
    MouseMove({onButton.x + 400.f, onButton.y + 400.f});
    Frames(30);
    MouseUp({onButton.x + 400.f, onButton.y + 400.f});
    Frames(1);
    EXPECT_EQ(walker->pressedFrames, 0);
    EXPECT_FLOAT_EQ(X(), 0.f);
    EXPECT_EQ(clicks, 0);
}

TEST_F(WindowInputTest, AButtonThatCannotBeUsedStillKeepsThePressFromTheJoystick) {
    button->SetInteractable(false);
    MouseDown(onButton);
    Frames(1);
    MouseUp(onButton);
    Frames(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(walker->pressedFrames, 0);
}

TEST_F(WindowInputTest, KeysDriveTheSameJoystick) {
    engine::WindowInput& input = session().input();
    const struct {
        engine::HeldKeys keys;
        Vector2 direction;
    } cases[] = {
        {{.right = true}, {1.f, 0.f}},
        {{.up = true}, {0.f, 1.f}},
        {{.down = true, .left = true}, {-0.70710677f, -0.70710677f}},
        {{.left = true, .right = true}, {0.f, 0.f}},
    };
    // No frame is run between the cases, as UpdateKeys changes the joystick at once. Down with
    // left is scaled to length one, about -0.7071 on each axis, and left with right cancels out.
    for (const auto& c : cases) {
        input.UpdateKeys(c.keys);
        EXPECT_NEAR(walker->joystick->direction().x, c.direction.x, 1e-5f);
        EXPECT_NEAR(walker->joystick->direction().y, c.direction.y, 1e-5f);
    }
    // The last case cancelled to zero and counts as not pressed, so the next key starts a new
    // press.
    EXPECT_FALSE(walker->joystick->isPressed());
    int downs = 0;
    walker->joystick->PointerDown.Add([&] { ++downs; });
    input.UpdateKeys({.right = true});
    input.UpdateKeys({.up = true, .right = true});
    // Adding a second key while one is held changes the direction but is still the same press.
    EXPECT_EQ(downs, 1);
    input.UpdateKeys({});
    EXPECT_FALSE(walker->joystick->isPressed());
}

TEST_F(WindowInputTest, FingersReachTheTouchscreenInCanvasPixels) {
    // The touch list is static and outlives a test, so it is emptied both before and after.
    engine::Touchscreen::Clear();
    SDL_Event event{};
    event.type = SDL_FINGERDOWN;
    event.tfinger.fingerId = 3;
    // SDL gives finger positions as fractions from the top left, while canvas pixels count
    // upwards. On 1080 by 1920, x is 0.25 * 1080 = 270 and y is (1 - 0.75) * 1920 = 480.
    event.tfinger.x = 0.25f;
    event.tfinger.y = 0.75f;
    SDL_PushEvent(&event);
    Frames(1);
    ASSERT_EQ(engine::Touchscreen::touchCount(), 1);
    const engine::Touch touch = engine::Touchscreen::GetTouch(0);
    EXPECT_EQ(touch.fingerId, 3);
    EXPECT_NEAR(touch.position.x, 270.f, 1.f);
    EXPECT_NEAR(touch.position.y, 480.f, 1.f);
    // Reusing the event keeps finger id 3, which ties the lift to the touch that is down.
    event.type = SDL_FINGERUP;
    SDL_PushEvent(&event);
    Frames(2);
    EXPECT_EQ(engine::Touchscreen::touchCount(), 0);
    engine::Touchscreen::Clear();
}

TEST_F(WindowInputTest, TheOverlayKeyTogglesTheOverlayAndClosingAsksToQuit) {
    std::vector<bool> toggles;
    session().overlayToggled = [&](bool shown) { toggles.push_back(shown); };
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_F1;
    SDL_PushEvent(&key);
    Frames(1);
    EXPECT_TRUE(session().overlayShown());
    SDL_PushEvent(&key);
    Frames(1);
    EXPECT_EQ(toggles, (std::vector<bool>{true, false}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // Frame is called directly because its return value is under test: false tells the caller to
    // stop its loop.
    EXPECT_FALSE(session().Frame(1.f / 60.f));
    EXPECT_TRUE(session().closeRequested());
}

}  // namespace
