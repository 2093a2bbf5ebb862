/*
 * Drives animation components through an engine stepped by hand and checks what they leave on
 * transforms, animator parameters, particle systems and images. A test builds its objects,
 * advances frames with Step or StepSeconds, then reads the results, so time passes only where a
 * test asks for it. DeathAnimationTest adds a body with named parts and an effects manager, and
 * its tests follow the task returned by OnDeath alongside the parts. Several tests build an object
 * while it is inactive, because the component under test does its work when the object is
 * activated and must find its settings in place.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Image.h"
#include "framework/animation/ChangeRandom.h"
#include "framework/animation/ClampRotation.h"
#include "framework/animation/DeathAnimation.h"
#include "framework/animation/MotionTrailGenerator.h"
#include "framework/animation/MoveAnimator.h"
#include "framework/animation/RandomRotation.h"
#include "framework/animation/ResetChildStates.h"
#include "framework/animation/StepEventChecker.h"
#include "framework/animation/UISpriteAnimation.h"
#include "framework/feedback/EffectsManager.h"
#include "framework/feedback/ParticleSystemPoolObject.h"
#include "tests/framework/feedback/SoundTestSupport.h"

namespace {
using namespace zorez::animation;
using engine::Vector3;

class UnitAnimationTest : public zorez::testing::SoundTest {};

TEST_F(UnitAnimationTest, MovementFeedsTheAnimatorWhateverTheStepLength) {
    auto* unit = Make("Unit");
    auto* animator = unit->AddComponent<engine::Animator>();
    unit->AddComponent<MoveAnimator>();
    // 0.034 units per fixed step straight forward, read as 0.034 / 0.017 × 0.4 = 0.8.
    for (int i = 0; i < 300; ++i) {
        engine().Step(0.02f);
        unit->transform()->Translate({0.f, 0.f, 0.034f});
    }
    EXPECT_NEAR(animator->GetFloat("InputVertical"), 0.8f, 1e-3f);
    EXPECT_NEAR(animator->GetFloat("InputMagnitude"), 0.8f, 1e-3f);
    EXPECT_NEAR(animator->GetFloat("InputHorizontal"), 0.f, 1e-4f);
    // It got there damped, not at once.
    const auto& calls = animator->Calls();
    auto first =
        std::find_if(calls.begin(), calls.end(), [](const auto& c) { return c.name == "InputVertical"; });
    ASSERT_NE(first, calls.end());
    EXPECT_LT(first->value, 0.5f);
}

// There is no expectation here: the test passes if the frames run to the end with no Animator on
// the unit.
TEST_F(UnitAnimationTest, WithoutAnAnimatorMovementDoesNothing) {
    auto* unit = Make("Unit");
    unit->AddComponent<MoveAnimator>();
    unit->transform()->Translate({0.f, 0.f, 1.f});
    engine().StepSeconds(0.1f);
}

TEST_F(UnitAnimationTest, RotatingTowardAPointIsLimitedPerFrame) {
    auto* unit = Make("Unit");
    auto* mover = unit->AddComponent<MoveAnimator>();
    // RotateToPosition is called directly and takes its time from the last frame, so this step
    // fixes the frame length at 0.1 s for all the calls below.
    engine().Step(0.1f);
    // The target is 3 units up, yet the unit has to end facing level along +x, so the height of
    // the point must not tilt it.
    mover->RotateToPosition({10.f, 3.f, 0.f});
    // 5 radians a second for a 0.1 s frame: half a radian toward +x.
    EXPECT_NEAR(Vector3::Angle(unit->transform()->forward(), {0.f, 0.f, 1.f}), 0.5f * 57.29578f, 0.05f);
    // A quarter turn is about 1.571 radians. With the first call these five make 6 × 0.5 = 3
    // radians of allowance, so the turn has to stop at the target and not swing past it.
    for (int i = 0; i < 5; ++i)
        mover->RotateToPosition({10.f, 3.f, 0.f});
    EXPECT_TRUE(Vector3::Approximately(unit->transform()->forward(), {1.f, 0.f, 0.f}, 1e-3f));
    // A point straight overhead leaves no horizontal direction to turn to, so the heading must
    // stay as it was.
    mover->RotateToPosition(unit->transform()->position() + Vector3{0.f, 5.f, 0.f});
    EXPECT_TRUE(Vector3::Approximately(unit->transform()->forward(), {1.f, 0.f, 0.f}, 1e-3f));
}

// Builds a body whose container holds four parts, two of them registered as death parts, plus an
// effects manager that knows the red fall effect. The raw pointers refer to objects of the engine
// and are valid until a test destroys the body.
class DeathAnimationTest : public zorez::testing::SoundTest {
protected:
    DeathAnimationTest() {
        auto fall = engine::Engine::CreateTemplate("PartFall");
        fall->AddComponent<engine::ParticleSystem>()->duration = 0.2f;
        fall->AddComponent<zorez::effects::ParticleSystemPoolObject>();
        // The fixture keeps a share of the template because the library is handed just its
        // particle component, and the template has to live on after this constructor returns.
        fallTemplate = fall;
        auto effects = std::make_shared<zorez::effects::EffectsLibrary>();
        effects->SetEffect(zorez::effects::EffectTypeId::PartFallEffectRed,
                           fall->GetComponent<engine::ParticleSystem>());
        Make("Effects")->AddComponent<zorez::effects::EffectsManager>()->SetLibrary(effects);

        body = Make("Giver");
        // The body stands away from the origin so that a landing spot computed in the wrong space
        // shows up; the tests subtract this 1 from x and z.
        body->transform()->SetPosition({1.f, 0.f, 1.f});
        container = Make("Parts", body->transform());
        for (const char* name : {"Head", "Leg", "Tail", "Shell"})
            parts.push_back(Make(name, container->transform()));
        // Shell starts hidden while Tail starts visible. OnDeath has to hide Tail and leave Shell
        // hidden, so both ways of not being a death part are covered.
        parts[3]->SetActive(false);
        death = body->AddComponent<DeathAnimation>();
        death->SetParts({parts[0]->transform(), parts[1]->transform()}, container->transform());
    }
    std::shared_ptr<engine::GameObject> fallTemplate;
    engine::GameObject* body;
    engine::GameObject* container;
    std::vector<engine::GameObject*> parts;
    DeathAnimation* death;
};

TEST_F(DeathAnimationTest, PartsFallScatteredByTheOffsetsOnlyAndTheTaskWaitsOneMoreFrame) {
    // A zero direction removes the flight along the hit, which leaves the random scatter of at
    // most 2 units on x and z as the sole sideways movement.
    auto task = death->OnDeath(Vector3::Zero(), zorez::effects::EffectTypeId::PartFallEffectRed);
    // Only the death parts show, at once.
    EXPECT_TRUE(parts[0]->activeSelf());
    EXPECT_TRUE(parts[1]->activeSelf());
    EXPECT_FALSE(parts[2]->activeSelf());
    EXPECT_FALSE(parts[3]->activeSelf());
    // The longest part takes at most 1 × 0.5 s of fall and 0.25 s of shrinking.
    engine().StepSeconds(0.4f);
    EXPECT_FALSE(task.IsCompleted());
    int frames = 0;
    // Steps frame by frame to stop on the very frame in which both parts are hidden, since the
    // task must still be open then and finish one frame later. The limit of 200 frames keeps a
    // part that never hides from hanging the test; the assertions after the loop then fail.
    while (!task.IsCompleted() && frames < 200) {
        engine().Step();
        ++frames;
        if (!parts[0]->activeSelf() && !parts[1]->activeSelf())
            break;
    }
    ASSERT_FALSE(parts[0]->activeSelf());
    ASSERT_FALSE(parts[1]->activeSelf());
    EXPECT_FALSE(task.IsCompleted());
    engine().Step();
    EXPECT_TRUE(task.IsCompleted());
    // Both parts rest at height 0.1 and have shrunk to a scale of 0.1. They keep these values
    // after being hidden, which is why they can be read here.
    for (int i : {0, 1}) {
        const Vector3 p = parts[static_cast<std::size_t>(i)]->transform()->position();
        EXPECT_NEAR(p.y, 0.1f, 1e-4f);
        EXPECT_LE(std::abs(p.x - 1.f), 2.f + 1e-4f);
        EXPECT_LE(std::abs(p.z - 1.f), 2.f + 1e-4f);
        EXPECT_NEAR(parts[static_cast<std::size_t>(i)]->transform()->localScale().x, 0.1f, 1e-4f);
    }
    // One fall effect per part, where the part landed.
    int effects = 0;
    for (auto* ps : engine().FindObjectsByType<engine::ParticleSystem>(true))
        effects +=
            ps->gameObject()->name() == "PartFall" && std::abs(ps->transform()->position().y - 0.1f) < 1e-4f;
    EXPECT_EQ(effects, 2);
}

TEST_F(DeathAnimationTest, PartsFlyAlongTheHitDirection) {
    // A fixed seed makes the random draws repeat from run to run, so a failure can be reproduced.
    engine::Random::SetSeed(3);
    auto task = death->OnDeath({0.f, 5.f, -2.f}, zorez::effects::EffectTypeId::PartFallEffectRed);
    engine().StepSeconds(2.f);
    ASSERT_TRUE(task.IsCompleted());
    for (int i : {0, 1}) {
        // Between 0.5 and 1 of the 3-unit length along -z, scattered by at most 2.
        const float dz = parts[static_cast<std::size_t>(i)]->transform()->position().z - 1.f;
        EXPECT_LE(dz, -1.5f + 2.f + 1e-4f);
        EXPECT_GE(dz, -3.f - 2.f - 1e-4f);
    }
}

TEST_F(DeathAnimationTest, DestroyingTheBodyEndsTheTaskQuietly) {
    auto task = death->OnDeath({1.f, 0.f, 0.f}, zorez::effects::EffectTypeId::PartFallEffectRed);
    // After 0.1 s the parts are still falling, so the body disappears in the middle of the running
    // task.
    engine().StepSeconds(0.1f);
    engine().Destroy(body);
    engine().Step();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsFaulted());
    // Runs well past the normal end of the animation, so that anything still scheduled for the
    // destroyed parts would get its turn. The pointers to body and parts must not be used from
    // here on.
    engine().StepSeconds(1.f);
}

TEST_F(UnitAnimationTest, StepEventsShowTheEffectBesideTheFootAndPlayTheStepSound) {
    library->SetSounds(zorez::sound::SoundType::GroundStep, {engine::AudioClip::Create("step", 0.1f)});
    MakeManager();
    auto step = engine::Engine::CreateTemplate("Step");
    step->AddComponent<engine::ParticleSystem>();
    // Both step and effects stay in scope to the end of the test, so the template is still there
    // when the event asks for its effect.
    auto effects = std::make_shared<zorez::effects::EffectsLibrary>();
    effects->SetEffect(zorez::effects::EffectTypeId::GroundStep,
                       step->GetComponent<engine::ParticleSystem>());
    Make("Effects")->AddComponent<zorez::effects::EffectsManager>()->SetLibrary(effects);

    auto* unit = Make("Walker");
    auto* animator = unit->AddComponent<engine::Animator>();
    StepEventChecker::Settings s;
    s.isShowEffects = true;
    s.isPlaySounds = true;
    unit->AddComponent<StepEventChecker>()->Configure(s);
    // The event's argument chooses the side: with the walker at the origin, -1 puts the effect at
    // x = -0.1. The effect and the sound come from this one event, with no frame stepped in
    // between.
    animator->FireEvent("OnStep", -1);
    auto shown = engine().FindObjectsByType<engine::ParticleSystem>();
    // The template carries a ParticleSystem as well but is not among the results, so the one
    // system found is the effect that was shown.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(Vector3::Approximately(shown[0]->transform()->position(), {-0.1f, 0.f, 0.f}));
    ASSERT_EQ(OneShots().size(), 1u);
    EXPECT_EQ(OneShots()[0].clip, "step");
    EXPECT_FLOAT_EQ(OneShots()[0].volume, 0.25f);
}

TEST_F(UnitAnimationTest, ResetChildStatesPutsChildrenBackAsTheyFirstWere) {
    auto* root = Make("Pooled");
    // The root is inactive while the children are set up, so its first activation finds A at (1,
    // 2, 3) and B switched off. Those are the states that count as the first ones.
    root->SetActive(false);
    auto* a = Make("A", root->transform());
    auto* b = Make("B", root->transform());
    a->transform()->SetLocalPosition({1.f, 2.f, 3.f});
    b->SetActive(false);
    root->AddComponent<ResetChildStates>();
    root->SetActive(true);
    a->transform()->SetLocalPosition({9.f, 9.f, 9.f});
    a->transform()->SetLocalScale({2.f, 2.f, 2.f});
    a->transform()->SetForward({1.f, 0.f, 0.f});
    b->SetActive(true);
    // This child arrives after the first activation, so no earlier state exists for it and the
    // next cycle must leave it where it is.
    auto* late = Make("Late", root->transform());
    late->transform()->SetLocalPosition({5.f, 0.f, 0.f});
    // Switching the root off and on again stands for one trip through a pool, after which A and B
    // must be back in their first states.
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(a->transform()->localPosition(), (Vector3{1.f, 2.f, 3.f}));
    EXPECT_EQ(a->transform()->localScale(), Vector3::One());
    EXPECT_TRUE(Vector3::Approximately(a->transform()->forward(), {0.f, 0.f, 1.f}));
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(late->transform()->localPosition(), (Vector3{5.f, 0.f, 0.f}));
}

TEST_F(UnitAnimationTest, ClampRotationKeepsOnlyTheHeading) {
    auto* parent = Make("Slope");
    // The parent leans on two axes, so clearing the child's local tilt would not be enough: its up
    // vector has to match the world's. Of the child's own angles just the heading of 90 degrees
    // survives, which faces it along +x.
    parent->transform()->SetEulerAngles({20.f, 0.f, 10.f});
    auto* child = Make("Unit", parent->transform());
    child->AddComponent<ClampRotation>();
    child->transform()->SetEulerAngles({5.f, 90.f, -7.f});
    engine().Step();
    EXPECT_TRUE(Vector3::Approximately(child->transform()->up(), {0.f, 1.f, 0.f}, 1e-3f));
    EXPECT_TRUE(Vector3::Approximately(child->transform()->forward(), {1.f, 0.f, 0.f}, 1e-2f));
}

TEST_F(UnitAnimationTest, RandomRotationStaysInItsRange) {
    auto* g = Make("Rock");
    g->SetActive(false);
    // The range is set while the object is inactive, so it is already in place at the first
    // activation. The x and z limits are zero, which leaves the heading as the one free angle.
    g->AddComponent<RandomRotation>()->SetRange({0.f, 10.f, 0.f}, {0.f, 80.f, 0.f});
    for (int i = 0; i < 20; ++i) {
        g->SetActive(true);
        const float y = g->transform()->eulerAngles().y;
        EXPECT_GE(y, 10.f - 1e-3f);
        EXPECT_LE(y, 80.f + 1e-3f);
        g->SetActive(false);
    }
}

TEST_F(UnitAnimationTest, LeavingAStateWithChangeRandomDrawsANewRandom) {
    auto* animator = Make("Cat")->AddComponent<engine::Animator>();
    animator->AddBehaviour("Idle", std::make_shared<ChangeRandom>());
    // -1 lies outside the range of 0 to 1, so the checks below fail if no new value is drawn.
    animator->SetFloat("Random", -1.f);
    animator->Play("Idle");
    animator->Play("Walk");
    const float drawn = animator->GetFloat("Random");
    EXPECT_GE(drawn, 0.f);
    EXPECT_LE(drawn, 1.f);
}

TEST_F(UnitAnimationTest, ASpriteAnimationCyclesItsFramesOnePerStep) {
    auto* g = Make("Spinner");
    auto* image = g->AddComponent<engine::Image>();
    auto* anim = g->AddComponent<UISpriteAnimation>();
    anim->m_Image = engine::Ref<engine::Image>(image);
    for (const char* name : {"f0", "f1", "f2"})
        anim->m_SpriteArray.push_back(engine::Sprite::Create(name));
    // The frame time equals the 0.1 s advanced in each pass below, so each reading sees the next
    // sprite.
    anim->m_Speed = 0.1f;
    anim->Func_PlayUIAnim();
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        engine().StepSeconds(0.1f);
        // An image with no sprite yet is recorded as an empty name, so it shows up as a mismatch
        // in the comparison.
        shown.push_back(image->sprite() ? image->sprite()->name() : "");
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"f0", "f1", "f2", "f0"}));
    anim->Func_StopUIAnim();
    // The frame already waited for still shows, then it ends.
    engine().StepSeconds(0.1f);
    engine().StepSeconds(0.3f);
    // The four readings ended on f0, so f1 was the frame still waited for. The further 0.3 s would
    // have moved on by three frames had the animation not stopped.
    EXPECT_EQ(image->sprite()->name(), "f1");
}

TEST_F(UnitAnimationTest, AfterimagesAreCappedAndTheNextWaitsForOneToReturn) {
    auto* unit = Make("Boss");
    // Configure has to come before activation, because the pool of three is already expected to be
    // filled right after it.
    unit->SetActive(false);
    unit->AddComponent<engine::SkinnedMeshRenderer>();
    auto* trail = unit->AddComponent<MotionTrailGenerator>();
    trail->Configure("Ghost", 10.f, 0.5f, 3);
    unit->SetActive(true);
    EXPECT_EQ(trail->IdleCount(), 3);
    // Counts the afterimages on show: a dummy counts when the search finds it and it has no
    // parent, meaning it has been detached into the scene.
    auto shownNow = [&] {
        int n = 0;
        for (auto* d : engine().FindObjectsByType<MotionTrailGenerator::DummyMesh>())
            n += d->transform()->parent() == nullptr;
        return n;
    };
    int most = 0;
    for (int i = 0; i < 60; ++i) {
        engine().Step(0.02f);
        unit->transform()->Translate({0.1f, 0.f, 0.f});
        // Keeps the highest count seen in any frame. Expecting exactly 3 proves both that the cap
        // is reached and that it is never passed in these 1.2 s of movement.
        most = std::max(most, shownNow());
    }
    EXPECT_EQ(most, 3);
    // This search also takes in the dummies that are not showing, so a total of 3 means they were
    // used again and no extra ones were created.
    auto dummies = engine().FindObjectsByType<MotionTrailGenerator::DummyMesh>(true);
    ASSERT_EQ(dummies.size(), 3u);
    for (auto* d : dummies) {
        // A bake count above zero on each dummy shows that all three of the pool had their turn.
        EXPECT_GT(d->meshFilter()->mesh()->bakeCount(), 0);
        EXPECT_EQ(d->meshRenderer()->material(), "Ghost");
    }
}

}  // namespace
