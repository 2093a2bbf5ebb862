/*
 * Runs the Transform tweens on a box object and checks positions, rotations and scales at chosen
 * moments. Most cases use a linear ease, so the expected value at a given time is simple
 * proportion. Rotation is compared by the direction the box faces or by yaw, since angles wrap at
 * 360. The last tests cover lifetime: what a tween does when its object is destroyed, when it
 * writes through a raw pointer, and when the object is inactive.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace engine;

// Turning through angles leaves small float errors, so vectors are compared within a tolerance.
// End points that must be hit exactly use EXPECT_EQ instead.
MATCHER_P(Near, expected, "") { return Vector3::Approximately(arg, expected, 1e-4f); }

class TransformTweenTest : public zorez::testing::EngineTest {
protected:
    Transform* box = nullptr;
    void SetUp() override { box = Make("Box")->transform(); }
};

TEST_F(TransformTweenTest, RotatingToEulerAnglesBeyond360TurnsThatManyTimes) {
    float turned = 0.f;
    float last = 0.f;
    Tweens::Rotate(box, {0.f, 720.f, 0.f}, 2.f, RotateMode::Beyond360).SetEase(Ease::Linear).OnUpdate([&] {
        float yaw = box->eulerAngles().y;
        // Yaw wraps, so the raw difference from 354 to 0 would be -354; the remainder brings it
        // back to 6. This holds while a frame turns less than 180 degrees, and here 720 degrees
        // over 120 frames is 6 per frame.
        float step = std::remainder(yaw - last, 360.f);
        EXPECT_GT(step, 0.f);
        turned += step;
        last = yaw;
    });
    engine().StepFrames(120);
    EXPECT_NEAR(turned, 720.f, 0.1f);
    EXPECT_THAT(box->forward(), Near(Vector3::Forward()));

    // The shortest way to 270 is a quarter turn back.
    Tweens::Rotate(box, {0.f, 270.f, 0.f}, 1.f).SetEase(Ease::Linear);
    engine().Step(0.5f);
    // Going from 0 to 270 the short way is -90, and half of that is -45, read back as 315.
    EXPECT_NEAR(box->eulerAngles().y, 315.f, 1e-2f);
    engine().Step(0.5f);
    EXPECT_THAT(box->forward(), Near(Vector3::Left()));
}

TEST_F(TransformTweenTest, RotateByAddsToTheRotationAndRotateYawTakesTheShorterWay) {
    Tweens::RotateBy(box, {0.f, 360.f, 0.f}, 1.f).SetEase(Ease::Linear);
    engine().Step(0.5f);
    // Half of 360 is 180, so the box faces backwards; taken as a target angle, 360 would be no
    // turn at all.
    EXPECT_THAT(box->forward(), Near(Vector3::Back()));
    engine().Step(0.5f);
    EXPECT_THAT(box->forward(), Near(Vector3::Forward()));

    box->SetEulerAngles({0.f, 350.f, 0.f});
    Tweens::RotateYaw(box, 10.f, 1.f).SetEase(Ease::Linear);
    engine().Step(0.5f);
    // From 350 to 10 is 20 degrees across zero, so half way is 0. The long way round would face
    // backwards here.
    EXPECT_THAT(box->forward(), Near(Vector3::Forward()));
    engine().Step(0.5f);
    EXPECT_NEAR(box->eulerAngles().y, 10.f, 1e-3f);
}

TEST_F(TransformTweenTest, LookAtTurnsToFaceThePoint) {
    box->SetPosition({1.f, 0.f, 1.f});
    // The offset to the point is (4,3,0). With yawOnly the height is dropped and the box faces
    // straight right; otherwise it would also tilt up.
    Tweens::LookAt(box, {5.f, 3.f, 1.f}, 0.5f, /*yawOnly*/ true);
    engine().Step(0.5f);
    EXPECT_THAT(box->forward(), Near(Vector3::Right()));
}

TEST_F(TransformTweenTest, SingleAxisMovesLeaveTheOtherAxesToOtherTweens) {
    Tweens::MoveX(box, 4.f, 1.f).SetEase(Ease::Linear);
    Tweens::MoveY(box, 2.f, 1.f).SetEase(Ease::Linear);
    Tweens::ScaleZ(box, 3.f, 1.f).SetEase(Ease::Linear);
    engine().Step(0.5f);
    // Each tween has to write its own axis only, or the move in y would put x back to where it
    // started.
    EXPECT_THAT(box->position(), Near(Vector3{2.f, 1.f, 0.f}));
    EXPECT_THAT(box->localScale(), Near(Vector3{1.f, 1.f, 2.f}));
}

TEST_F(TransformTweenTest, AJumpArcsOverEachHopAndLandsExactlyOnTheEndPoint) {
    box->SetPosition({0.f, 1.f, 0.f});
    Tweens::Jump(box, {8.f, 1.f, 4.f}, 2.f, 2, 1.f).SetEase(Ease::Linear);
    engine().Step(0.25f);
    EXPECT_THAT(box->position(), Near(Vector3{2.f, 3.f, 1.f}));  // top of the first hop
    engine().Step(0.25f);
    EXPECT_THAT(box->position(), Near(Vector3{4.f, 1.f, 2.f}));  // between the hops
    engine().Step(0.125f);
    // A quarter into the second hop the arc is 4 * 2 * 0.25 * 0.75 = 1.5 above the base height of
    // 1.
    EXPECT_NEAR(box->position().y, 2.5f, 1e-4f);
    engine().Step(0.375f);
    EXPECT_EQ(box->position(), (Vector3{8.f, 1.f, 4.f}));

    auto* child = Make("Child", box)->transform();
    Tweens::LocalJump(child, {0.f, 0.f, 2.f}, 1.f, 1, 0.5f);
    engine().Step(0.5f);
    // The parent now stands at (8,1,4), so this only holds if the end point is taken in the
    // parent's space.
    EXPECT_EQ(child->localPosition(), (Vector3{0.f, 0.f, 2.f}));
}

TEST_F(TransformTweenTest, PunchAndShakeSwingTheScaleAndEndOnTheOriginalOne) {
    // A fixed seed keeps random draws the same from run to run.
    Random::SetSeed(7);
    box->SetLocalScale({2.f, 2.f, 2.f});
    bool moved = false;
    Tweens::PunchScale(box, {0.5f, 0.5f, 0.5f}, 1.f, 4).OnUpdate([&] {
        if (!Vector3::Approximately(box->localScale(), {2.f, 2.f, 2.f}, 1e-3f)) moved = true;
    });
    engine().Step(1.f / 16.f);  // a quarter of the first swing
    // Four swings in one second last 0.25 s each, so after 1/16 s the first is at its peak. The
    // strength has faded by the share of time passed, leaving 15/16 of 0.5.
    EXPECT_NEAR(box->localScale().x, 2.f + 0.5f * (15.f / 16.f), 1e-4f);
    engine().StepSeconds(1.f);
    // Without this flag the check on the final scale would also pass for a tween that never moved
    // anything.
    EXPECT_TRUE(moved);
    EXPECT_EQ(box->localScale(), (Vector3{2.f, 2.f, 2.f}));

    moved = false;
    Tweens::ShakeScale(box, 0.5f, 0.3f).OnUpdate([&] {
        if (!Vector3::Approximately(box->localScale(), {2.f, 2.f, 2.f}, 1e-3f)) moved = true;
    });
    engine().StepSeconds(0.6f);
    EXPECT_TRUE(moved);
    EXPECT_EQ(box->localScale(), (Vector3{2.f, 2.f, 2.f}));
}

TEST_F(TransformTweenTest, ATweenOfADestroyedObjectDiesQuietly) {
    int callbacks = 0;
    auto h = Tweens::Move(box, {5.f, 0.f, 0.f}, 1.f)
                 .OnComplete([&] { ++callbacks; })
                 .OnKill([&] { ++callbacks; })
                 .OnUpdate([&] { ++callbacks; });
    engine().Step();
    // Forgets the update of the first frame, so the count below covers only what happens from the
    // destruction on.
    callbacks = 0;
    // A weak pointer does not keep the object alive, so its expiry shows that the running tween
    // does not either.
    std::weak_ptr<Object> memory = box->gameObject()->shared_from_this();
    Destroy(box->gameObject());
    engine().Step();  // destroyed at the end of this frame
    EXPECT_TRUE(memory.expired());
    engine().Step();
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(callbacks, 1);  // only the update of the frame it was destroyed in
    EXPECT_EQ(engine().Tweens().ActiveCount(), 0);
}

// Holds the value a linked tween writes into the component's own memory.
class Gauge : public ComponentOf<Gauge> {
public:
    float level = 0.f;
};

TEST_F(TransformTweenTest, ALinkedGetterSetterTweenNeverWritesIntoAFreedComponent) {
    auto* gauge = Make("Gauge")->AddComponent<Gauge>();
    int completed = 0;
    auto h = Tweens::To([gauge] { return gauge->level; }, [gauge](float v) { gauge->level = v; }, 1.f, 1.f)
                 .SetLink(gauge->gameObject())
                 .OnComplete([gauge, &completed] {
                     gauge->level = -1.f;
                     ++completed;
                 });
    engine().Step();
    Destroy(gauge->gameObject());
    engine().Step();
    h.Complete();  // must not touch the freed gauge either
    engine().StepSeconds(1.f);
    // OnComplete writes to the gauge as well, so it must stay unrun both for the explicit Complete
    // and for the time that passes afterwards.
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TransformTweenTest, TweensKeepRunningOnInactiveObjects) {
    box->gameObject()->SetActive(false);
    Tweens::Move(box, {1.f, 0.f, 0.f}, 0.5f);
    engine().Step(0.5f);
    EXPECT_EQ(box->position(), (Vector3{1.f, 0.f, 0.f}));
}

}  // namespace
