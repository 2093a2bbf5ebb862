/*
 * Runs small scene components on a hand-stepped engine and checks what they do to objects,
 * renderers, bodies and camera points. Many tests switch an object off, add and configure the
 * component, then switch the object on, because the component acts on its settings when it is
 * enabled. Time moves only through Step and StepSeconds, so a delay is checked just before and
 * just after it is due. Tests with random choices fix the seed or leave a single candidate.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/animation/HeadLook.h"
#include "engine/camera/Camera.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "framework/tools/ActivateRandom.h"
#include "framework/tools/ActivateRandomAndSetLookRenderer.h"
#include "framework/tools/AnimationEvents.h"
#include "framework/tools/CameraBoundsHelper.h"
#include "framework/tools/DisableAfterTime.h"
#include "framework/tools/DisableRigidbody.h"
#include "framework/tools/DoWithDelay.h"
#include "framework/tools/OnOffWithInterval.h"
#include "framework/tools/RendererShaderParameterChanger.h"
#include "framework/tools/ResetBehavioursState.h"
#include "framework/tools/RotateToCamera.h"
#include "framework/tools/SetRandomMesh.h"
#include "framework/tools/ShowOnManyTaps.h"
#include "framework/tools/SyncTransform.h"
#include "framework/tools/UpdateMeshRenderer.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace engine;
using namespace zorez::tools;
using zorez::tools::camera_tools::CameraBoundsHelper;

class SceneHelpersTest : public zorez::testing::EngineTest {};

class ManyTapsTest : public SceneHelpersTest {
protected:
    ManyTapsTest() {
        button = Make("Logo")->AddComponent<Button>();
        target = Make("Debug");
        target->SetActive(false);
        taps = Make("Taps")->AddComponent<ShowOnManyTaps>();
        taps->SetTargets(button, {target});
        // The component was added to an active object, so it was enabled before it had its
        // targets. Switching it off and on enables it again with them in place.
        taps->SetEnabled(false);
        taps->SetEnabled(true);
    }
    // The pause follows the press, so it is the gap before the next tap.
    void Tap(float pauseAfter) {
        button->Press();
        engine().StepSeconds(pauseAfter);
    }
    Button* button;
    GameObject* target;
    ShowOnManyTaps* taps;
};

TEST_F(ManyTapsTest, FiveQuickTapsFlipTheObjectsAndAPauseStartsOver) {
    // The gaps of 1.5 s add up to 6 s before the fifth tap, which still counts: the limit of 2 s
    // holds for each gap, not for the whole series.
    for (int i = 0; i < 4; ++i)
        Tap(1.5f);
    EXPECT_FALSE(target->activeSelf());
    Tap(0.1f);
    EXPECT_TRUE(target->activeSelf());
    EXPECT_EQ(taps->tapCount(), 0);
    // Four quick taps, a pause of more than 2 s, one more tap: no flip.
    for (int i = 0; i < 4; ++i)
        Tap(0.2f);
    // The last tap already let 0.2 s pass, so the gap comes to 2.3 s.
    engine().StepSeconds(2.1f);
    Tap(0.1f);
    EXPECT_TRUE(target->activeSelf());
    // The late tap is not lost; it is the first of a new series.
    EXPECT_EQ(taps->tapCount(), 1);
}

TEST_F(SceneHelpersTest, RandomChoicesShowExactlyOneAndHandTheLookItsMesh) {
    // A fixed seed makes the 30 picks the same on each run, so the check that all three objects
    // were chosen cannot fail by chance.
    Random::SetSeed(7);
    std::set<int> chosen;
    // The objects are shared by the rounds. A new component must therefore switch off what an
    // earlier round left on, not just show its own pick.
    std::vector<GameObject*> objects{Make("A"), Make("B"), Make("C")};
    for (int round = 0; round < 30; ++round) {
        auto* g = Make("Random");
        g->SetActive(false);
        g->AddComponent<ActivateRandom>()->SetObjects(objects);
        g->SetActive(true);
        int active = 0;
        for (int i = 0; i < 3; ++i)
            if (objects[static_cast<std::size_t>(i)]->activeSelf()) {
                ++active;
                chosen.insert(i);
            }
        EXPECT_EQ(active, 1);
    }
    EXPECT_EQ(chosen.size(), 3u);

    auto* look = Make("Head")->AddComponent<HeadLook>();
    auto* skinA = Make("SkinA")->AddComponent<SkinnedMeshRenderer>();
    auto* skinB = Make("SkinB")->AddComponent<SkinnedMeshRenderer>();
    auto* g = Make("Skins");
    g->SetActive(false);
    g->AddComponent<ActivateRandomAndSetLookRenderer>()->SetParts({skinA, skinB}, look);
    g->SetActive(true);
    Renderer* watched = look->watchedRenderer();
    ASSERT_NE(watched, nullptr);
    EXPECT_TRUE(watched->gameObject()->activeSelf());
    // Which skin wins depends on the seed, so the loser is worked out from the one the look was
    // given.
    Renderer* other = watched == skinA ? static_cast<Renderer*>(skinB) : static_cast<Renderer*>(skinA);
    EXPECT_FALSE(other->gameObject()->activeSelf());

    auto* meshObject = Make("Rock");
    meshObject->SetActive(false);
    auto* filter = meshObject->AddComponent<MeshFilter>();
    auto rock = std::make_shared<Mesh>("rock");
    // With one candidate the random choice is certain.
    meshObject->AddComponent<SetRandomMesh>()->SetParts(filter, {rock});
    meshObject->SetActive(true);
    EXPECT_EQ(filter->mesh(), rock);
}

TEST_F(SceneHelpersTest, DelaysRunInGameTimeAndDisablingDropsThem) {
    auto* g = Make("Delayed");
    g->SetActive(false);
    auto* delayed = g->AddComponent<DoWithDelay>();
    delayed->SetTime(1.f, true);
    int calls = 0;
    delayed->CallBack().Add([&calls] { ++calls; });
    // Do is not called before the first callback arrives; enabling the object starts the delay.
    g->SetActive(true);
    engine().SetTimeScale(0.f);
    // Two stepped seconds exceed the 1 s delay, but at time scale 0 they add no game time.
    engine().StepSeconds(2.f);
    EXPECT_EQ(calls, 0);
    engine().SetTimeScale(1.f);
    engine().StepSeconds(1.05f);
    EXPECT_EQ(calls, 1);
    delayed->Do();
    engine().StepSeconds(0.5f);
    // Half of the second delay is over. The next second would carry it past its due time, so an
    // unchanged count shows that it was dropped.
    delayed->SetEnabled(false);
    engine().StepSeconds(1.f);
    EXPECT_EQ(calls, 1);

    auto* timed = Make("Timed");
    timed->SetActive(false);
    timed->AddComponent<DisableAfterTime>()->SetTime(0.5f);
    timed->SetActive(true);
    engine().StepSeconds(0.45f);
    EXPECT_TRUE(timed->activeSelf());
    // 0.45 s was short of the 0.5 s limit; 0.55 s is past it.
    engine().StepSeconds(0.1f);
    EXPECT_FALSE(timed->activeSelf());
}

TEST_F(SceneHelpersTest, OnOffWithIntervalBlinksUntilDisabled) {
    auto* lamp = Make("Lamp");
    auto* g = Make("Blinker");
    g->SetActive(false);
    auto* blinker = g->AddComponent<OnOffWithInterval>();
    blinker->SetParts(0.5f, lamp);
    g->SetActive(true);
    // The lamp starts on and flips at 0.5 s and 1.0 s; the checks come 0.05 s after each flip.
    engine().StepSeconds(0.55f);
    EXPECT_FALSE(lamp->activeSelf());
    engine().StepSeconds(0.5f);
    EXPECT_TRUE(lamp->activeSelf());
    blinker->SetEnabled(false);
    engine().StepSeconds(2.f);
    EXPECT_TRUE(lamp->activeSelf());

    auto* broken = Make("Broken");
    broken->SetActive(false);
    // An interval of 0 leaves no time between two flips, and the component reports it in the log.
    broken->AddComponent<OnOffWithInterval>()->SetParts(0.f, lamp);
    broken->SetActive(true);
    engine().Step();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "needs an interval above 0"));
}

TEST_F(SceneHelpersTest, TheShaderParameterLoopsAndPlayingAgainReplacesTheRunningOne) {
    auto* g = Make("Water");
    g->SetActive(false);
    auto* r = g->AddComponent<MeshRenderer>();
    auto* changer = g->AddComponent<RendererShaderParameterChanger>();
    // The value goes from 0 to 1 in one second at an even pace and then starts over, so it equals
    // the fraction of the current second: 0.5 after 0.5 s, 0.25 after 1.25 s. The tolerance of
    // 0.03 leaves room for the frame step.
    changer->Configure({"_Offset", 0.f, 1.f, 1.f, Ease::Linear, true, true});
    g->SetActive(true);
    engine().StepSeconds(0.5f);
    EXPECT_NEAR(r->GetFloat("_Offset"), 0.5f, 0.03f);
    engine().StepSeconds(0.75f);
    EXPECT_NEAR(r->GetFloat("_Offset"), 0.25f, 0.03f);
    // Play writes the start value at once, so 0 can be read before the next step.
    changer->Play();
    EXPECT_FLOAT_EQ(r->GetFloat("_Offset"), 0.f);
    EXPECT_TRUE(Tweens::IsTweening(changer));
    g->SetActive(false);
    g->SetActive(true);
    engine().StepSeconds(0.5f);
    // One animation runs, not a pile of them.
    EXPECT_NEAR(r->GetFloat("_Offset"), 0.5f, 0.03f);
}

TEST_F(SceneHelpersTest, ResetBehavioursStateRestoresTheFlagsAFrameAfterEnable) {
    auto* g = Make("Unit");
    g->SetActive(false);
    auto* body = g->AddComponent<Rigidbody>();
    auto* disabler = g->AddComponent<DisableRigidbody>();
    disabler->SetBody(body);
    auto* reset = g->AddComponent<ResetBehavioursState>();
    // The disabler is enabled when the reset component first wakes, and this is the state that is
    // brought back later.
    g->SetActive(true);
    EXPECT_FALSE(body->isKinematic());
    // DisableRigidbody shows its own flag on the body: not kinematic while enabled, kinematic once
    // disabled.
    disabler->SetEnabled(false);
    EXPECT_TRUE(body->isKinematic());
    int calls = 0;
    // The actions run before the flags are restored, so the disabler is still off inside the
    // callback. Code hooked in here must not expect the restored state.
    reset->OnEnableActions().Add([&] {
        ++calls;
        EXPECT_FALSE(disabler->enabled());
    });
    g->SetActive(false);
    g->SetActive(true);
    EXPECT_FALSE(disabler->enabled());
    engine().Step();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(disabler->enabled());
    EXPECT_FALSE(body->isKinematic());
}

TEST_F(SceneHelpersTest, FollowersCopyTheirTargetAndFaceTheCamera) {
    auto* cam = Make("Camera")->AddComponent<Camera>();
    // Pitch and turn are both set, so the board has to take over the whole view direction and not
    // just the turn around the upright axis.
    cam->transform()->SetEulerAngles({45.f, 90.f, 0.f});
    auto* board = Make("Board");
    board->AddComponent<RotateToCamera>();
    auto* target = Make("Target")->transform();
    target->SetPosition({1.f, 2.f, 3.f});
    target->SetEulerAngles({0.f, 30.f, 0.f});
    auto* follower = Make("Follower");
    follower->AddComponent<SyncTransform>()->SetTarget(target);
    engine().Step();
    EXPECT_TRUE(Vector3::Approximately(board->transform()->forward(), cam->transform()->forward()));
    EXPECT_EQ(follower->transform()->position(), target->position());
    // The angle is compared, not the components, because a quaternion and its negative stand for
    // the same rotation.
    EXPECT_NEAR(Quaternion::Angle(follower->transform()->rotation(), target->rotation()), 0.f, 0.1f);
}

TEST_F(SceneHelpersTest, UpdateMeshRendererSwitchesTheRendererOffForOneFrame) {
    auto* g = Make("Mesh");
    auto* r = g->AddComponent<MeshRenderer>();
    g->AddComponent<UpdateMeshRenderer>();
    // The first frame leaves the renderer on, the second switches it off and the third brings it
    // back.
    engine().Step();
    EXPECT_TRUE(r->enabled());
    engine().Step();
    EXPECT_FALSE(r->enabled());
    engine().Step();
    EXPECT_TRUE(r->enabled());
}

TEST_F(SceneHelpersTest, AnimationEventsRunTheirWiredActions) {
    auto* events = Make("Anim")->AddComponent<AnimationEvents>();
    int ended = 0, called = 0;
    events->EventAnimationEnded.Add([&ended] { ++ended; });
    events->EventCallBack.Add([&called] { ++called; });
    // The return value tells whether the name was handled. OnEvent takes a parameter, though its
    // action receives none.
    EXPECT_TRUE(events->OnAnimationEvent("OnEnded", std::nullopt));
    EXPECT_TRUE(events->OnAnimationEvent("OnEvent", 3));
    EXPECT_FALSE(events->OnAnimationEvent("Footstep", std::nullopt));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(called, 1);
}

TEST_F(SceneHelpersTest, GroundCornersOfACameraLookingLevelLie1000UnitsAlongTheRays) {
    auto* cam = Make("Camera")->AddComponent<Camera>();
    // An orthographic camera without rotation casts parallel, level rays. They never meet the
    // plane at height 0, so the helper has to fall back to a fixed distance.
    cam->SetOrthographic(true);
    cam->transform()->SetPosition({0.f, 10.f, 0.f});
    // Bottom left, bottom right, top right, top left: the returned corners follow this order, and
    // the wall test reads them by index.
    const Vector3 viewport[4] = {{0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {1.f, 1.f, 0.f}, {0.f, 1.f, 0.f}};
    auto corners = CameraBoundsHelper::GetCameraGroundCornersAtHeight(*cam, 0.f);
    for (int i = 0; i < 4; ++i) {
        Ray ray = cam->ViewportPointToRay(viewport[i]);
        EXPECT_TRUE(Vector3::Approximately(corners[static_cast<std::size_t>(i)], ray.GetPoint(1000.f), 1e-2f))
            << i;
    }
    // The ray drops 1 for each 1 it moves along z. From height 10 to 2 it falls 8, so it ends at z
    // = 8.
    Ray down({0.f, 10.f, 0.f}, {0.f, -1.f, 1.f});
    EXPECT_TRUE(
        Vector3::Approximately(CameraBoundsHelper::GetRayPlaneIntersection(down, 2.f), {0.f, 2.f, 8.f}));
}

TEST_F(SceneHelpersTest, WallPointsLieThreeUnitsOffTheViewOnTheGround) {
    auto* cam = Make("Camera")->AddComponent<Camera>();
    cam->transform()->SetPosition({0.f, 20.f, 0.f});
    // Looking straight down from above the origin makes the view a rectangle centred on it, so one
    // corner gives half the width and another half the depth.
    cam->transform()->SetEulerAngles({90.f, 0.f, 0.f});
    auto corners = CameraBoundsHelper::GetCameraGroundCornersAtHeight(*cam, 0.f);
    float halfWidth = std::fabs(corners[1].x);
    float halfDepth = std::fabs(corners[2].z);
    EXPECT_NEAR(corners[0].y, 0.f, 1e-3f);
    Random::SetSeed(3);
    for (int i = 0; i < 20; ++i) {
        Vector3 p = CameraBoundsHelper::GetRandomWallPointOutsideView(*cam, Vector3::Zero());
        // A point is on a side wall when x is 3 beyond the half width and z lies within the depth;
        // onEnd swaps the axes. The inner fabs lets both signs pass.
        bool onSide =
            std::fabs(std::fabs(p.x) - (halfWidth + 3.f)) < 1e-2f && std::fabs(p.z) <= halfDepth + 1e-2f;
        bool onEnd =
            std::fabs(std::fabs(p.z) - (halfDepth + 3.f)) < 1e-2f && std::fabs(p.x) <= halfWidth + 1e-2f;
        EXPECT_TRUE(onSide || onEnd) << p.x << ", " << p.z;
    }
    Vector3 ahead =
        CameraBoundsHelper::GetWallPointByPlayerDirection(*cam, Vector3::Zero(), Vector3::Right());
    // Here the 3 units are taken off: the point in the player's direction lies inside the view,
    // unlike the random ones.
    EXPECT_NEAR(ahead.x, halfWidth - 3.f, 1e-2f);
    EXPECT_NEAR(ahead.z, 0.f, 1e-2f);
}

}  // namespace
