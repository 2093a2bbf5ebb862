/*
 * Runs ParticleSystem components in the fixture's engine and moves time by stepping it, so
 * durations and particle lifetimes can be checked just before and just after they run out. Most
 * tests build an object with MakeSystem, change its fields, call or step it, and then read the
 * playing state, the object's active flag, the live particles or the recorded calls. The last test
 * gets its components from a JSON scene description instead, to check how fields are read and how
 * bad ones are reported.
 */
#include <gtest/gtest.h>

#include "engine/particles/ParticleComponents.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace engine;
using Kind = ParticleSystemCall::Kind;

class ParticleSystemTest : public zorez::testing::EngineTest {
protected:
    // The object is inactive while the component is added and given its duration, so the system
    // already has that duration when it is activated. Activation also starts it: tests see it
    // playing without calling Play. Fields that a test sets on the returned system, such as
    // looping, therefore change one that is already running.
    ParticleSystem* MakeSystem(const std::string& name, Transform* parent = nullptr, float duration = 1.f) {
        auto* g = Make(name, parent);
        g->SetActive(false);
        auto* ps = g->AddComponent<ParticleSystem>();
        ps->duration = duration;
        g->SetActive(true);
        return ps;
    }
};

TEST_F(ParticleSystemTest, StopsItselfAfterItsDurationAndRunsItsStopAction) {
    struct Case {
        ParticleSystemStopAction action;
        bool activeAfter;
        int stoppedNotices;
    };
    for (const Case& c :
         {Case{ParticleSystemStopAction::None, true, 0}, Case{ParticleSystemStopAction::Disable, false, 0},
          Case{ParticleSystemStopAction::Callback, true, 1}}) {
        auto* ps = MakeSystem("Effect");
        ps->stopAction = c.action;
        int notices = 0;
        ps->Stopped.Add([&notices] { ++notices; });
        EXPECT_TRUE(ps->isPlaying());
        // The duration is 1 s, so after 0.9 s the system must still play. The next step brings the
        // total to 1.1 s, past the end.
        engine().StepSeconds(0.9f);
        EXPECT_TRUE(ps->isPlaying());
        EXPECT_EQ(notices, 0);
        engine().StepSeconds(0.2f);
        EXPECT_FALSE(ps->isPlaying());
        EXPECT_EQ(ps->gameObject()->activeSelf(), c.activeAfter);
        // Only the Callback action raises Stopped. Disable switches the object off without a
        // notice, and None does neither.
        EXPECT_EQ(notices, c.stoppedNotices);
    }
}

TEST_F(ParticleSystemTest, ALoopingSystemPlaysUntilStoppedAndThenLetsItsParticlesFinish) {
    auto* ps = MakeSystem("Smoke");
    ps->looping = true;
    ps->startLifetime = 0.5f;
    ps->stopAction = ParticleSystemStopAction::Disable;
    // Three times the 1 s duration, so a system that did not loop would have ended by now.
    engine().StepSeconds(3.f);
    EXPECT_TRUE(ps->isEmitting());
    // A plain Stop ends emission only. The system still counts as playing while particles are
    // alive, which is why isEmitting and isPlaying differ here.
    ps->Stop();
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    // Particles live 0.5 s, so one born just before Stop is still alive after 0.4 s and the stop
    // action has to wait. At 0.6 s the last one is gone and Disable takes effect.
    engine().StepSeconds(0.4f);
    EXPECT_TRUE(ps->gameObject()->activeSelf());
    engine().StepSeconds(0.2f);
    EXPECT_FALSE(ps->gameObject()->activeSelf());
}

TEST_F(ParticleSystemTest, StopAndClearStopsAtOnce) {
    auto* ps = MakeSystem("Burst");
    ps->startLifetime = 5.f;
    ps->stopAction = ParticleSystemStopAction::Disable;
    // With a 5 s lifetime a plain Stop could keep the system playing for seconds. Clearing removes
    // the particles, so the stop action runs inside this call and no engine step is needed before
    // the checks.
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_FALSE(ps->gameObject()->activeSelf());
}

TEST_F(ParticleSystemTest, PlayAndStopWithChildrenReachEveryActiveSystemBelow) {
    auto* root = MakeSystem("Root");
    auto* child = MakeSystem("Child", root->transform());
    auto* grandChild = MakeSystem("GrandChild", child->transform());
    for (auto* s : {root, child, grandChild})
        s->looping = true;
    // False limits the call to the root itself, so the child keeps playing. The state is read
    // after a step because a plain Stop need not end playing at once.
    root->Stop(false);
    engine().Step();
    EXPECT_FALSE(root->isPlaying());
    EXPECT_TRUE(child->isPlaying());
    root->Stop(true);
    engine().Step();
    EXPECT_FALSE(child->isPlaying());
    EXPECT_FALSE(grandChild->isPlaying());
    root->Play(true);
    EXPECT_TRUE(root->isEmitting());
    EXPECT_TRUE(grandChild->isEmitting());
    // Calls are recorded on the system they were made on.
    EXPECT_EQ(root->CountCalls(Kind::Stop), 2);
    // The start on activation is not recorded as a Play, so only the explicit call counts.
    EXPECT_EQ(root->CountCalls(Kind::Play), 1);
    EXPECT_TRUE(root->Calls().back().withChildren);
    // The child was stopped and restarted through its root, yet its own list stays empty.
    EXPECT_TRUE(child->Calls().empty());
}

TEST_F(ParticleSystemTest, PlayRestartsOnlyASystemThatIsNotEmitting) {
    auto* ps = MakeSystem("Effect", nullptr, 2.f);
    engine().StepSeconds(1.f);
    // At 1 s of a 2 s duration the system is still emitting, so Play changes nothing and time
    // stays near 1 instead of returning to 0.
    ps->Play();
    EXPECT_GT(ps->time(), 0.9f);
    ps->Stop();
    // After Stop the system no longer emits, so this Play starts again from time 0.
    ps->Play();
    EXPECT_FLOAT_EQ(ps->time(), 0.f);
}

TEST_F(ParticleSystemTest, EmitKeepsParticlesWhoseCustomStreamsCanBeReadAndWritten) {
    auto* ps = MakeSystem("Text");
    ps->startLifetime = 1.f;
    ps->startSizeMultiplier = 2.f;
    ParticleEmitParams params;
    params.position = Vector3{1.f, 2.f, 3.f};
    params.startColor = Color::Red();
    params.applyShapeToPosition = true;
    // No size is given here, so the particle takes the multiplier on each axis: (2, 2, 2).
    ps->Emit(params, 1);
    // A size given in the parameters is used as it is, not multiplied: the result is (4, 1, 1),
    // not (8, 2, 2).
    params.startSize3D = Vector3{4.f, 1.f, 1.f};
    ps->Emit(params, 1);
    ASSERT_EQ(ps->particleCount(), 2);
    EXPECT_EQ(ps->Particles()[0].startSize, (Vector3{2.f, 2.f, 2.f}));
    EXPECT_EQ(ps->Particles()[1].startSize, (Vector3{4.f, 1.f, 1.f}));
    EXPECT_EQ(ps->Particles()[1].startColor, Color::Red());
    ASSERT_EQ(ps->CountCalls(Kind::Emit), 2);
    EXPECT_TRUE(ps->Calls().back().emit.applyShapeToPosition);

    std::vector<Vector4> data;
    // The empty vector is filled with one entry per live particle, in the order of Particles(), so
    // data.back() belongs to particle 1.
    EXPECT_EQ(ps->GetCustomParticleData(data, ParticleSystemCustomData::Custom1), 2);
    data.back() = Vector4{1.f, 2.f, 3.f, 4.f};
    ps->SetCustomParticleData(data, ParticleSystemCustomData::Custom1);
    EXPECT_EQ(ps->Particles()[1].custom1, (Vector4{1.f, 2.f, 3.f, 4.f}));
    EXPECT_EQ(ps->Particles()[1].custom2, Vector4::Zero());

    // Steps past the 1 s lifetime, after which both particles are removed.
    engine().StepSeconds(1.1f);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, ReadsItsAuthoredFieldsAndNamesABadOne) {
    // The description names its components by type text, so the types are registered before the
    // scene is loaded.
    RegisterParticleComponents();
    nlohmann::json description = nlohmann::json::parse(R"({"objects": [{"name": "Fx", "components": [
        {"type": "ParticleSystem", "fields": {"duration": 0.5, "looping": true, "startSizeMultiplier": 3,
         "stopAction": "Disable", "tilesX": 4, "tilesY": 2, "startFrame": 0.25}},
        {"type": "ParticleSystem", "fields": {"stopAction": "Explode", "tilesX": 0}}]}]})");
    auto* loaded = engine().Scenes().LoadFromDescription("Fx", 5, description, false);
    ASSERT_NE(loaded, nullptr);
    auto systems = loaded->FindRoot("Fx")->GetComponents<ParticleSystem>();
    ASSERT_EQ(systems.size(), 2u);
    EXPECT_FLOAT_EQ(systems[0]->duration, 0.5f);
    EXPECT_TRUE(systems[0]->looping);
    EXPECT_FLOAT_EQ(systems[0]->startSizeMultiplier, 3.f);
    EXPECT_EQ(systems[0]->stopAction, ParticleSystemStopAction::Disable);
    // The tile and frame fields are flat in the JSON but end up in the nested textureSheet.
    EXPECT_EQ(systems[0]->textureSheet.tilesX, 4);
    EXPECT_EQ(systems[0]->textureSheet.tilesY, 2);
    EXPECT_FLOAT_EQ(systems[0]->textureSheet.startFrame, 0.25f);
    // A bad value does not stop the load. The unknown action and the tile count of 0 are rejected,
    // the fields keep None and 1, and an error names each field.
    EXPECT_EQ(systems[1]->stopAction, ParticleSystemStopAction::None);
    EXPECT_EQ(systems[1]->textureSheet.tilesX, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "field 'stopAction'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "field 'tilesX'"));
}

}  // namespace
