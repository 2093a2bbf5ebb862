/*
 * Drives pointer and joystick input through the shared InputController and checks the move vector
 * and the order of the events it raises. The first test calls the controller directly, the second
 * goes through a Joystick and an InputSetter in a loaded scene. Listeners added by the fixture
 * write into one string log that both tests compare.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/EngineComponents.h"
#include "engine/input/Joystick.h"
#include "hunt/input/InputController.h"
#include "engine/scene/SceneManager.h"
#include "hunt/input/InputSetter.h"
#include "hunt/player/PlayerComponents.h"
#include "tests/support/EngineFixture.h"

namespace zorez::input {
namespace {

using engine::Vector2;

class InputTest : public zorez::testing::EngineTest {
protected:
    InputTest() {
        down = input->EventMovePointerDown.Add([this] { events.push_back("down"); });
        // Reading Move() inside the listener shows that the vector still holds the last deflection
        // while the up event is raised. It is cleared after that.
        up = input->EventMovePointerUp.Add([this] { events.push_back("up " + std::to_string(input->Move().x)); });
        swipe = input->EventSwipe.Add([this](Vector2) { events.push_back("swipe"); });
    }
    // The controller is shared and can outlive the fixture, while the listeners capture this, so
    // they have to be removed here.
    ~InputTest() override {
        input->EventMovePointerDown.Remove(down);
        input->EventMovePointerUp.Remove(up);
        input->EventSwipe.Remove(swipe);
    }

    std::shared_ptr<InputController> input = InputController::Shared();
    engine::ListenerId down, up, swipe;
    std::vector<std::string> events;
};

TEST_F(InputTest, AQuickFlickFarEnoughIsASwipe) {
    struct Case {
        float heldSeconds;
        float deflection;
        bool swipe;
    };
    // A flick of 0.3 s at 0.8 is a swipe. Holding for 0.6 s is too long, and a deflection of 0.4
    // is too small.
    for (const Case c : {Case{0.3f, 0.8f, true}, Case{0.6f, 0.8f, false}, Case{0.3f, 0.4f, false}}) {
        events.clear();
        input->OnMovePointerDown();
        input->OnMove({c.deflection, 0.f});
        engine().StepSeconds(c.heldSeconds);
        input->OnMovePointerUp();
        std::vector<std::string> expected{"down"};
        // The swipe is expected between the down and the up event.
        if (c.swipe) expected.push_back("swipe");
        expected.push_back("up " + std::to_string(c.deflection));
        EXPECT_EQ(events, expected) << c.heldSeconds << " s at " << c.deflection;
        EXPECT_EQ(input->Move().SqrMagnitude(), 0.f) << "cleared after the release";
    }
}

TEST_F(InputTest, TheHeldJoysticksDirectionIsTheMoveVector) {
    engine::RegisterEngineComponents();
    player::RegisterPlayerComponents();
    engine::Scene* scene = engine().Scenes().LoadFromDescription("Input", 0, nlohmann::json::parse(R"({"objects": [
        {"name": "Joystick", "components": [{"type": "Joystick"}]},
        {"name": "Input", "components": [{"type": "InputSetter", "fields": {"_leftJoystick": "Joystick"}}]}]})"),
                                                                 false);
    auto* joystick = scene->FindRoot("Joystick")->GetComponent<engine::Joystick>();

    joystick->Press();
    joystick->SetDirection({0.f, 0.5f});
    engine().Step();
    EXPECT_FLOAT_EQ(input->Move().y, 0.5f);
    joystick->SetDirection({-1.f, 0.f});
    engine().Step();
    EXPECT_FLOAT_EQ(input->Move().x, -1.f) << "every frame while held";
    // Another half second of holding makes the release too late for a swipe, even at full
    // deflection.
    engine().StepSeconds(0.5f);
    joystick->Release();
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up -1.000000"}));

    scene->FindRoot("Input")->SetActive(false);
    joystick->Press();
    EXPECT_EQ(events.size(), 2u) << "a disabled binder no longer listens";
}

}  // namespace
}  // namespace zorez::input
