/*
 * Checks how PlayerMoveController turns the stick into movement and facing. The tests set a stick
 * vector on an InputController, step the engine and read position and forward from a recording
 * view. The main camera decides the axes of movement, and a real Damager supplies the giver to
 * face.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/camera/Camera.h"
#include "hunt/input/InputController.h"
#include "hunt/player/Damager.h"
#include "hunt/player/PlayerMoveController.h"
#include "tests/hunt/givers/GiverTestSupport.h"
#include "tests/hunt/player/PlayerTestSupport.h"

namespace zorez::player {
namespace {

using engine::Vector3;

class PlayerMoveControllerTest : public givers::testing::GiverWorld {
protected:
    PlayerMoveControllerTest() {
        settings.SeeRange = 5.f;
        settings.AttackCooldown = 1.f;
        damager = std::make_shared<Damager>(settings, bagController, view, givers, sawPoints, trees);
    }
    // Some tests dispose the controller or the damager themselves, so both must accept a repeated
    // Dispose.
    ~PlayerMoveControllerTest() override {
        if (controller) controller->Dispose();
        damager->Dispose();
    }
    void AddMainCamera(Vector3 euler) {
        auto* object = Make("Main Camera");
        object->transform()->SetEulerAngles(euler);
        object->AddComponent<engine::Camera>()->SetMain(true);
    }
    // A main camera has to be added before this, because creating the controller without one logs
    // an error.
    void Start() {
        controller = PlayerMoveController::Create(view, input, damager);
        controller->SetSpeed(500.f / 100.f);
    }

    weapons::WeaponSettings settings;
    std::shared_ptr<testing::RecordingPlayerView> view = std::make_shared<testing::RecordingPlayerView>();
    std::shared_ptr<input::InputController> input = std::make_shared<input::InputController>();
    testing::ListProvider<givers::GiverController> givers;
    testing::ListProvider<views::trees::SawPointView> sawPoints;
    testing::ListProvider<trees::TreesController> trees;
    std::shared_ptr<Damager> damager;
    std::shared_ptr<PlayerMoveController> controller;
};

// Fifty steps of 0.02 s make one second, so a full stick at speed 5 moves 5 units and half a stick
// 2.5. A camera looking straight down has no forward left once flattened, so stick up moves
// nothing. With pitch 30 and yaw 90 the flattened forward is brought back to full length: the
// player moves 5 along x, not 5 * cos 30 = 4.33.
TEST_F(PlayerMoveControllerTest, TheStickMovesThePlayerAlongTheCamerasFlattenedAxes) {
    struct Case {
        Vector3 cameraEuler;
        engine::Vector2 stick;
        float timeScale;
        Vector3 moved;
    };
    const Case cases[] = {
        {{0.f, 0.f, 0.f}, {1.f, 0.f}, 1.f, {5.f, 0.f, 0.f}},
        {{0.f, 0.f, 0.f}, {0.5f, 0.f}, 1.f, {2.5f, 0.f, 0.f}},
        {{0.f, 0.f, 0.f}, {1.f, 0.f}, 0.f, {0.f, 0.f, 0.f}},
        {{90.f, 0.f, 0.f}, {0.f, 1.f}, 1.f, {0.f, 0.f, 0.f}},
        {{30.f, 90.f, 0.f}, {0.f, 1.f}, 1.f, {5.f, 0.f, 0.f}},
    };
    AddMainCamera({});
    auto* camera = engine::Camera::main()->transform();
    Start();
    for (const Case& c : cases) {
        // The camera is turned after the controller was created, so its axes must be read while
        // moving and not stored at the start.
        camera->SetEulerAngles(c.cameraEuler);
        engine().SetTimeScale(c.timeScale);
        view->position = {};
        input->OnMove(c.stick);
        for (int step = 0; step < 50; ++step) engine().Step(0.02f);
        EXPECT_TRUE(Vector3::Approximately(view->position, c.moved, 0.05f))
            << "camera " << c.cameraEuler.x << "/" << c.cameraEuler.y << ", stick " << c.stick.x << "/" << c.stick.y
            << ": moved to " << view->position.x << ", " << view->position.z;
    }
}

TEST_F(PlayerMoveControllerTest, ThePlayerTurnsTowardTheSawsTargetWhileWalking) {
    AddMainCamera({});
    Start();
    auto giver = MakeGiver(NewView({-3.f, 0.f, 0.f}), std::make_shared<givers::PanicDispatcher::GiverList>());
    givers.units.push_back(giver);
    damager->Activate();
    engine().StepSeconds(0.25f);
    ASSERT_EQ(damager->CurrentGiverTarget(), nullptr) << "the giver nearest at activation raises no change";
    // Emptying the list for a moment makes the damager lose the giver. When it returns it counts
    // as a change of target, which the giver seen at activation did not.
    givers.units.clear();
    engine().StepSeconds(0.25f);
    givers.units.push_back(giver);
    engine().StepSeconds(0.25f);
    ASSERT_EQ(damager->CurrentGiverTarget(), giver);

    input->OnMove({0.f, 1.f});
    // The view faces z and the giver stands to the left, so the angle starts at 90 degrees. One
    // step of 0.02 s at a rate of 10 removes a fifth of it and leaves about 72.
    const float before = Vector3::Angle(view->forward, Vector3::Left());
    engine().Step(0.02f);
    const float after = Vector3::Angle(view->forward, Vector3::Left());
    EXPECT_NEAR(after, before * (1.f - 10.f * 0.02f), 0.5f) << "a fifth of the remaining angle per step";
    // These steps walk 20 * 5 * 0.02 = 2 units forward, so the direction to the giver is taken
    // from the new position.
    for (int step = 0; step < 20; ++step) engine().Step(0.02f);
    EXPECT_LT(Vector3::Angle(view->forward, (giver->Position() - view->position).Normalized()), 10.f)
        << "the target moves while it turns";
    EXPECT_GT(view->position.z, 1.f) << "walking on forward meanwhile";
    // The damager still has the giver as its target, so it is disposed first.
    damager->Dispose();
    giver->Dispose();
}

// A missing camera stops movement but not the service: position and input stay available, and
// disposing twice is accepted.
TEST_F(PlayerMoveControllerTest, WithoutAMainCameraThePlayerStaysButTheControllerServes) {
    Start();
    EXPECT_TRUE(log.Contains("Main Camera not found in the scene."));
    input->OnMove({1.f, 0.f});
    engine().StepSeconds(1.f);
    EXPECT_EQ(view->position, Vector3::Zero());
    EXPECT_EQ(controller->Position(), Vector3::Zero());
    EXPECT_EQ(&controller->InputController(), input.get());
    controller->Dispose();
    controller->Dispose();
}

}  // namespace
}  // namespace zorez::player
