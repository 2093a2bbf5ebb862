#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/EngineComponents.h"
#include "engine/input/Joystick.h"
#include "engine/input/Keyboard.h"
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
        up = input->EventMovePointerUp.Add([this] { events.push_back("up " + std::to_string(input->Move().x)); });
        swipe = input->EventSwipe.Add([this](Vector2) { events.push_back("swipe"); });
    }
    ~InputTest() override {
        engine::Keyboard::Clear();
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
    for (const Case c : {Case{0.3f, 0.8f, true}, Case{0.6f, 0.8f, false}, Case{0.3f, 0.4f, false}}) {
        events.clear();
        input->OnMovePointerDown();
        input->OnMove({c.deflection, 0.f});
        engine().StepSeconds(c.heldSeconds);
        input->OnMovePointerUp();
        std::vector<std::string> expected{"down"};
        if (c.swipe) expected.push_back("swipe");
        expected.push_back("up " + std::to_string(c.deflection));
        EXPECT_EQ(events, expected) << c.heldSeconds << " s at " << c.deflection;
        EXPECT_EQ(input->Move().SqrMagnitude(), 0.f) << "cleared after the release";
    }
}

TEST_F(InputTest, TheJoystickAndTheMovementKeysDriveOneMoveVector) {
    engine::RegisterEngineComponents();
    player::RegisterPlayerComponents();
    engine::Scene* scene = engine().Scenes().LoadFromDescription("Input", 0, nlohmann::json::parse(R"({"objects": [
        {"name": "Joystick", "components": [{"type": "Joystick"}]},
        {"name": "Input", "components": [{"type": "InputSetter", "fields": {"leftJoystick": "Joystick"}}]}]})"),
                                                                 false);
    auto* joystick = scene->FindRoot("Joystick")->GetComponent<engine::Joystick>();
    auto* object = scene->FindRoot("Input");

    joystick->Press();
    joystick->SetDirection({0.f, 0.5f});
    engine().Step();
    EXPECT_FLOAT_EQ(input->Move().y, 0.5f) << "the held joystick's direction every frame";
    joystick->Release();
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up 0.000000"}));

    events.clear();
    engine::Keyboard::Press(engine::Key::D);
    engine().Step();
    EXPECT_EQ(events, std::vector<std::string>{"down"});
    EXPECT_FLOAT_EQ(input->Move().x, 1.f);
    engine::Keyboard::Press(engine::Key::UpArrow);
    engine().Step();
    EXPECT_NEAR(input->Move().x, 0.7071f, 1e-4f) << "a diagonal has length 1";
    EXPECT_NEAR(input->Move().y, 0.7071f, 1e-4f);
    engine().StepSeconds(0.5f);
    engine::Keyboard::Release(engine::Key::D);
    engine::Keyboard::Release(engine::Key::UpArrow);
    engine().Step();
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up 0.707107"}));

    events.clear();
    engine::Keyboard::Press(engine::Key::A);
    engine().Step();
    object->SetActive(false);
    EXPECT_EQ(events, (std::vector<std::string>{"down", "swipe", "up -1.000000"})) << "disabling lets go of a held key";
}

}  // namespace
}  // namespace zorez::input
