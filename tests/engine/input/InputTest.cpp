/*
 * Feeds simulated fingers into the on-screen joystick and the touch list and checks what game code
 * reads back. The joystick reacts at once and reports through its PointerDown and PointerUp
 * events, while touches change only when the engine steps to the next frame. Touch state is
 * static, so the fixture clears it around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Joystick.h"
#include "engine/input/Touchscreen.h"
#include "engine/ui/PointerInput.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace engine;

class InputTest : public zorez::testing::EngineTest {
protected:
    InputTest() { Touchscreen::Clear(); }
    ~InputTest() override { Touchscreen::Clear(); }
};

TEST_F(InputTest, AJoystickReportsEachPressAndReleaseOnceWithADirectionOfAtMostOne) {
    auto* stick = Make("Stick")->AddComponent<Joystick>();
    std::vector<std::string> events;
    stick->PointerDown.Add([&] { events.push_back("down"); });
    stick->PointerUp.Add([&] { events.push_back("up"); });

    // A direction given before the press has no effect: it still reads as zero.
    stick->SetDirection({1.f, 0.f});
    EXPECT_EQ(stick->direction(), Vector2::Zero());
    stick->Press();
    // The renderer's touch on the same object is the same finger: not a second press.
    PointerInput::Down(stick->gameObject());
    // The length is 5, so the direction is scaled to (0.6, 0.8); the 0.3 below is shorter than one
    // and stays as given.
    stick->SetDirection({3.f, 4.f});
    EXPECT_NEAR(stick->direction().x, 0.6f, 1e-5f);
    EXPECT_NEAR(stick->direction().y, 0.8f, 1e-5f);
    stick->SetDirection({0.3f, 0.f});
    EXPECT_EQ(stick->direction(), (Vector2{0.3f, 0.f}));
    PointerInput::Up(stick->gameObject());
    // The pointer's Up has already released the stick, so this call must not add a second "up".
    stick->Release();
    EXPECT_EQ(stick->direction(), Vector2::Zero());
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));

    stick->Press();
    // Disabling a held stick counts as letting go, so listeners still get their "up".
    stick->SetEnabled(false);
    EXPECT_FALSE(stick->isPressed());
    EXPECT_EQ(events.back(), "up");
}

TEST_F(InputTest, TouchesShowTheirPhaseAndMovementToTheNextFrame) {
    struct Seen {
        int count;
        TouchPhase phase;
        float deltaX;
    };
    std::vector<Seen> seen;
    auto look = [&] {
        int n = Touchscreen::touchCount();
        Touch t = Touchscreen::GetTouch(0);
        seen.push_back({n, t.phase, t.deltaPosition.x});
    };
    Touchscreen::Begin(1, {100.f, 200.f});
    // Finger 1 is already down, so the second Begin must not add another touch.
    Touchscreen::Begin(1, {500.f, 500.f});
    look();  // nothing before the next frame
    engine().Step();
    look();
    Touchscreen::Move(1, {5.f, 0.f});
    // Moves within one frame add up: 5 + 7 gives the deltaX of 12 checked below.
    Touchscreen::Move(1, {7.f, 1.f});
    engine().Step();
    look();
    engine().Step();
    look();
    // The ended touch stays listed for one frame with phase Ended and is gone in the frame after.
    Touchscreen::End(1);
    engine().Step();
    look();
    engine().Step();
    look();
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[0].count, 0);
    EXPECT_EQ(seen[1].count, 1);
    EXPECT_EQ(seen[1].phase, TouchPhase::Began);
    EXPECT_EQ(seen[2].phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(seen[2].deltaX, 12.f);
    EXPECT_EQ(seen[3].phase, TouchPhase::Stationary);
    EXPECT_FLOAT_EQ(seen[3].deltaX, 0.f);
    EXPECT_EQ(seen[4].phase, TouchPhase::Ended);
    EXPECT_EQ(seen[5].count, 0);
    // With no touches left, index 0 gives a touch with finger id 0 rather than failing.
    EXPECT_EQ(Touchscreen::GetTouch(0).fingerId, 0);
}

TEST_F(InputTest, TwoFingersAreListedInTheOrderTheyWentDown) {
    // The higher id goes down first, so a list sorted by id would fail.
    Touchscreen::Begin(7, {10.f, 10.f});
    Touchscreen::Begin(3, {20.f, 20.f});
    engine().Step();
    ASSERT_EQ(Touchscreen::touchCount(), 2);
    EXPECT_EQ(Touchscreen::GetTouch(0).fingerId, 7);
    EXPECT_EQ(Touchscreen::GetTouch(1).fingerId, 3);
    // Move takes an offset, not a position: 20 + 4 puts the finger at z-free screen height 24.
    Touchscreen::Move(3, {0.f, 4.f});
    engine().Step();
    EXPECT_EQ(Touchscreen::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Touchscreen::GetTouch(1).position, (Vector2{20.f, 24.f}));
}

}  // namespace
