/*
 * Moves a character's hip and the quality setting, then checks the scale, position and visibility
 * of a separate shadow object. The fixture gives a ShadowController both parts while the character
 * is inactive, then activates it. Quality lives in the settings shared through DataManager, so
 * tests change it there and the controller reacts through EventChange.
 */
#include <gtest/gtest.h>

#include "core/data/DataManager.h"
#include "core/tools/ShadowController.h"
#include "framework/singletons/DataRoot.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace engine;
using zorez::data::DataManager;
using zorez::saves::QualityId;
using zorez::tools::ShadowController;

class ShadowControllerTest : public zorez::testing::EngineTest {
protected:
    ShadowControllerTest() {
        // Low must be stored first, since it is the quality at which the first check expects the
        // shadow to be showing.
        DataManager::Settings()->SetQualityId(QualityId::Low);
        character = Make("Character");
        hip = Make("Hip", character->transform())->transform();
        shadow = Make("Shadow");
        shadow->transform()->SetLocalScale({2.f, 1.f, 2.f});
        character->SetActive(false);
        controller = character->AddComponent<ShadowController>();
        controller->SetParts(shadow, hip);
        character->SetActive(true);
    }
    ~ShadowControllerTest() override { zorez::tools::DataRoot::SetInitializedQuery(nullptr); }
    GameObject* character;
    Transform* hip;
    GameObject* shadow;
    ShadowController* controller;
};

TEST_F(ShadowControllerTest, TheShadowShrinksAsTheHipRises) {
    struct Case {
        float hipHeight;
        float scale;
    };
    // The scale falls in a line from 2 at height 0 to 0 at height 3, so 1.5 gives 2 * (1 - 1.5 /
    // 3) = 1. Heights outside that range are clamped: 4 still gives 0 and -1 still gives 2.
    for (const Case c : {Case{1.5f, 1.f}, Case{3.f, 0.f}, Case{4.f, 0.f}, Case{-1.f, 2.f}, Case{0.f, 2.f}}) {
        hip->SetPosition({3.f, c.hipHeight, -2.f});
        engine().Step();
        EXPECT_FLOAT_EQ(shadow->transform()->localScale().x, c.scale) << c.hipHeight;
        EXPECT_EQ(shadow->transform()->position(), (Vector3{3.f, 0.1f, -2.f}));
    }
}

TEST_F(ShadowControllerTest, TheShadowShowsOnlyAtLowQualityAndFollowsTheSetting) {
    EXPECT_TRUE(shadow->activeSelf());
    DataManager::Settings()->SetQualityId(QualityId::High);
    EXPECT_FALSE(shadow->activeSelf());
    // Hidden, it stays where it was.
    hip->SetPosition({9.f, 1.f, 9.f});
    engine().Step();
    EXPECT_NE(shadow->transform()->position().x, 9.f);
    // While disabled the controller ignores the switch to Low, and enabling it again must pick up
    // the stored quality.
    controller->SetEnabled(false);
    DataManager::Settings()->SetQualityId(QualityId::Low);
    EXPECT_FALSE(shadow->activeSelf());
    controller->SetEnabled(true);
    EXPECT_TRUE(shadow->activeSelf());
    // No step has run since enabling, so the scale is still the full 2 and not the 1.33 that hip
    // height 1 would give.
    EXPECT_FLOAT_EQ(shadow->transform()->localScale().x, 2.f);
}

TEST_F(ShadowControllerTest, OnDeathShrinksTheShadowAwayAndADestroyedOneNoLongerListens) {
    controller->OnDeath();
    engine().StepSeconds(0.55f);
    EXPECT_FALSE(shadow->activeSelf());
    Destroy(character);
    engine().Step();
    // Holds only when nobody at all is listening, so this test must not add a listener of its own
    // to the shared settings.
    EXPECT_FALSE(DataManager::Settings()->EventChange.HasListeners());
}

}  // namespace
