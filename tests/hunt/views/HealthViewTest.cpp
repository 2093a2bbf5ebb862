/*
 * Checks a health bar that fades in, slides to the new value and fades out again when more than
 * half the health is left, plus a health view fixed at the origin and eye objects switched by
 * emotion. The bar tests call SetHealth, step in tenths of a second and read fill and opacity back
 * from the renderer's float values. The bar object starts inactive, so finding it active after
 * SetHealth shows that the call switched it on.
 */
#include "hunt/views/health/HealthView.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hunt/views/givers/GiverEyesChanger.h"
#include "hunt/views/health/HidenHealthView.h"
#include "tests/support/EngineFixture.h"

namespace zorez::views::health {
namespace {

class HealthViewTest : public testing::EngineTest {
protected:
    HealthViewTest() {
        engine::GameObject* cameraObject = Make("Camera");
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetMain(true);
        // Tilted downwards, so a bar that merely looks along a world axis would fail the facing
        // test.
        cameraObject->transform()->SetForward({0.f, -1.f, 1.f});
        barObject = Make("Bar");
        renderer = barObject->AddComponent<engine::Renderer>();
        bar = barObject->AddComponent<HealthView>();
        bar->SetRenderer(renderer);
        barObject->SetActive(false);
    }
    // The fallback of -1 lies outside the values the tests expect, so a fill that was never
    // written does not pass as an empty bar.
    float Fill() const { return renderer->GetFloat(HealthView::Health, -1.f); }
    float Opacity() const { return renderer->GetFloat(HealthView::Alpha, -1.f); }
    // Real seconds in exact tenths.
    void Seconds(float seconds) {
        // Adding 0.5 rounds to the nearest step; without it a product just under a whole number
        // would lose a tenth.
        for (int i = 0; i < static_cast<int>(seconds * 10.f + 0.5f); ++i)
            engine().Step(0.1f);
    }

    engine::Camera* camera = nullptr;
    engine::GameObject* barObject = nullptr;
    engine::Renderer* renderer = nullptr;
    HealthView* bar = nullptr;
};

TEST_F(HealthViewTest, AChangeThatLeavesHalfOrLessFadesInAndStays) {
    bar->SetHealth(30, 100, 50);
    EXPECT_TRUE(barObject->activeSelf());
    EXPECT_FLOAT_EQ(Opacity(), 0.f) << "invisible until the first change animates";
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(Opacity(), 1.f);
    // At 0.3 s the fade-in is over but the fill is still on its way from 0.5 to 0.3; it arrives by
    // 0.5 s.
    EXPECT_GT(Fill(), 0.3f);
    EXPECT_LT(Fill(), 0.5f);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(Fill(), 0.3f);
    Seconds(2.f);
    EXPECT_TRUE(barObject->activeSelf());
    EXPECT_FLOAT_EQ(Opacity(), 1.f);
}

TEST_F(HealthViewTest, AChangeThatLeavesMoreThanHalfFadesOutAndDeactivates) {
    bar->SetHealth(80, 100, 30);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Fill(), 0.8f);
    EXPECT_FLOAT_EQ(Opacity(), 1.f) << "the fade-out starts 0.5 s after the change";
    // 0.7 s after the change, between the start of the fade-out at 0.5 s and its end at 0.8 s.
    Seconds(0.2f);
    EXPECT_GT(Opacity(), 0.f);
    EXPECT_LT(Opacity(), 1.f);
    EXPECT_TRUE(barObject->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(barObject->activeSelf()) << "gone 0.8 s after the change";
}

TEST_F(HealthViewTest, EmptyAndNegativeHealthLeaveAnEmptyBarVisible) {
    for (int health : {0, -5}) {
        bar->SetHealth(health, 100, 10);
        Seconds(1.5f);
        EXPECT_FLOAT_EQ(Fill(), 0.f) << health;
        EXPECT_TRUE(barObject->activeSelf()) << health;
    }
}

TEST_F(HealthViewTest, ASecondChangeRestartsFromItsOwnPreviousValue) {
    bar->SetHealth(80, 100, 30);
    // At 0.6 s the first change is already fading out. Left running, it would deactivate the bar
    // at 0.8 s, within the steps that follow the second change.
    Seconds(0.6f);
    bar->SetHealth(40, 100, 90);
    engine().Step(0.1f);
    EXPECT_GT(Fill(), 0.6f) << "the fill restarts from 0.9, not from what the bar showed";
    Seconds(1.5f);
    EXPECT_FLOAT_EQ(Fill(), 0.4f);
    EXPECT_TRUE(barObject->activeSelf()) << "the first change's fade-out was killed";
}

TEST_F(HealthViewTest, TheBarAnimatesWhileGameTimeStandsAndFacesTheCamera) {
    engine().SetTimeScale(0.f);
    bar->SetHealth(90, 100, 100);
    Seconds(1.f);
    EXPECT_FALSE(barObject->activeSelf());
    barObject->SetActive(true);
    EXPECT_FLOAT_EQ(Opacity(), 0.f) << "enabling hides it until the next change";
    // Gives the bar a step to turn; it faces opposite to the camera's view direction.
    engine().Step(0.1f);
    const engine::Vector3 facing = barObject->transform()->forward();
    const engine::Vector3 away = -camera->transform()->forward();
    EXPECT_NEAR(engine::Vector3::Angle(facing, away), 0.f, 0.05f);
}

TEST(HidenHealthViewTest, StandsAtTheWorldOrigin) {
    HidenHealthView view;
    view.SetHealth(1, 2, 3);
    EXPECT_EQ(view.Position(), engine::Vector3::Zero());
}

class GiverEyesTest : public testing::EngineTest {};

TEST_F(GiverEyesTest, OnlyTheEyesOfTheEmotionShow) {
    using zorez::givers::GiverEmotions;
    engine::GameObject* normal = Make("Normal");
    engine::GameObject* angry = Make("Angry");
    auto* eyes = Make("Giver")->AddComponent<givers::GiverEyesChanger>();
    // The empty third slot is for scared eyes; the change to Scared must still hide the angry
    // ones.
    eyes->SetEyes(normal, angry, nullptr);

    eyes->ChangeEyes(GiverEmotions::Angry);
    EXPECT_FALSE(normal->activeSelf());
    EXPECT_TRUE(angry->activeSelf());
    eyes->ChangeEyes(GiverEmotions::Scared);
    EXPECT_FALSE(normal->activeSelf()) << "without scared eyes nothing shows";
    EXPECT_FALSE(angry->activeSelf());
    eyes->ChangeEyes(GiverEmotions::Normal);
    EXPECT_TRUE(normal->activeSelf());
    eyes->ChangeEyes(GiverEmotions::None);
    EXPECT_FALSE(normal->activeSelf());
    EXPECT_FALSE(angry->activeSelf());
}

}  // namespace
}  // namespace zorez::views::health
