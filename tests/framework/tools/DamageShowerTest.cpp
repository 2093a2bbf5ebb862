/*
 * Sends damage text through the DamageShower instance and inspects the particles that come out.
 * The chain runs from the shower to a TextParticleHelper, which emits into a ParticleSystem on the
 * same object as itself. The instance is null before the shower is activated and again after its
 * object is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "framework/feedback/TextParticleConfig.h"
#include "framework/feedback/TextParticleHelper.h"
#include "framework/tools/DamageShower.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace engine;
using zorez::plugins::particle_text::TextParticleConfig;
using zorez::plugins::particle_text::TextParticleHelper;
using zorez::tools::DamageShower;

class DamageShowerTest : public zorez::testing::EngineTest {};

TEST_F(DamageShowerTest, TheInstanceShowsSmallParticleTextOnlyWhileSwitchedOn) {
    EXPECT_EQ(DamageShower::Instance(), nullptr);
    auto* emitterObject = Make("Text");
    // Kept inactive until the helper has its config and particle system, so nothing is enabled
    // half wired.
    emitterObject->SetActive(false);
    emitterObject->AddComponent<ParticleSystemRenderer>();
    auto* ps = emitterObject->AddComponent<ParticleSystem>();
    ps->looping = true;
    ps->startLifetime = 1.f;
    auto* helper = emitterObject->AddComponent<TextParticleHelper>();
    helper->config = std::make_shared<TextParticleConfig>();
    helper->config->symbols = "0123456789";
    helper->textParticle = Ref<ParticleSystem>(ps);
    emitterObject->SetActive(true);

    auto* g = Make("Damage");
    g->SetActive(false);
    auto* shower = g->AddComponent<DamageShower>();
    shower->SetEmitter(helper, true);
    g->SetActive(true);
    ASSERT_EQ(DamageShower::Instance(), shower);
    DamageShower::Instance()->ShowText({1.f, 2.f, 3.f}, "12");
    // Two characters give one particle: the text travels as a whole, not as one particle per
    // symbol.
    ASSERT_EQ(ps->particleCount(), 1);
    EXPECT_EQ(ps->Particles()[0].position, (Vector3{1.f, 2.f, 3.f}));
    EXPECT_FLOAT_EQ(ps->Particles()[0].startSize.y, 0.2f);

    shower->SetEmitter(helper, false);
    shower->ShowText({0.f, 0.f, 0.f}, "3");
    // Still the particle from "12"; with the flag false the call adds nothing.
    EXPECT_EQ(ps->particleCount(), 1);
    Destroy(g);
    // Gives the destruction a frame to take effect before the instance is read again.
    engine().Step();
    EXPECT_EQ(DamageShower::Instance(), nullptr);
}

}  // namespace
