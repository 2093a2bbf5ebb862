/*
 * Checks how cameras are found, how they map between world, viewport and screen, and how a camera
 * rig follows a group of targets. The lookups depend on scene order, activity and the main mark,
 * so those tests build the cameras in a deliberate order. The projection tests compare against
 * values worked out from the field of view and the portrait screen size, and also send points
 * there and back. Destruction and following take effect when the engine steps, so the tests step
 * before they look.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraTargetGroup.h"
#include "engine/camera/FollowCamera.h"
#include "engine/camera/Screen.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace engine;

class CameraTest : public zorez::testing::EngineTest {
protected:
    Camera* MakeCamera(const std::string& name, bool isMain) {
        auto* c = Make(name)->AddComponent<Camera>();
        c->SetMain(isMain);
        return c;
    }
};

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledMarkedOneOnAnActiveObject) {
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::MainOrFirst(), nullptr);
    auto* other = MakeCamera("Other", false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::MainOrFirst(), other);
    // This marked camera comes earlier than Main but is inactive, so it is passed over; the
    // disabled one after it is too. Once activated, it takes over as main because of its place.
    auto* off = MakeCamera("Off", true);
    off->gameObject()->SetActive(false);
    auto* disabled = MakeCamera("Disabled", true);
    disabled->SetEnabled(false);
    auto* mainCam = MakeCamera("Main", true);
    EXPECT_EQ(Camera::main(), mainCam);
    EXPECT_EQ(Camera::MainOrFirst(), mainCam);
    off->gameObject()->SetActive(true);
    EXPECT_EQ(Camera::main(), off);
    Destroy(off->gameObject());
    engine().Step();
    EXPECT_EQ(Camera::main(), mainCam);
    Destroy(mainCam->gameObject());
    engine().Step();
    EXPECT_EQ(Camera::main(), nullptr);
    // With no marked camera left, MainOrFirst falls back to the unmarked one, while main() gives
    // null.
    EXPECT_EQ(Camera::MainOrFirst(), other);
}

// A camera later in the scene is found from an earlier object's wake-up, before it woke.
TEST_F(CameraTest, CamerasThatHaveNotWokenYetAreFound) {
    auto tmpl = Engine::CreateTemplate("Rig");
    // The template is inactive so that instantiating it wakes nothing. SetActive(true) on the copy
    // then wakes the children in order, Looker before Cam, so the search in Awake meets a camera
    // that has not woken.
    tmpl->SetActive(false);
    struct Looker : ComponentOf<Looker> {
        Camera* seen = nullptr;
        void Awake() override { seen = Camera::main(); }
    };
    auto lookerObject = Engine::CreateTemplate("Looker");
    lookerObject->AddComponent<Looker>();
    lookerObject->transform()->SetParent(tmpl->transform(), false);
    auto camObject = Engine::CreateTemplate("Cam");
    camObject->AddComponent<Camera>()->SetMain(true);
    camObject->transform()->SetParent(tmpl->transform(), false);
    auto* rig = engine().Instantiate(*tmpl);
    rig->SetActive(true);
    ASSERT_NE(rig->GetComponentInChildren<Looker>(), nullptr);
    EXPECT_EQ(rig->GetComponentInChildren<Looker>()->seen, rig->GetComponentInChildren<Camera>());
}

TEST_F(CameraTest, ProjectsWorldPointsOntoThePortraitScreen) {
    auto* cam = MakeCamera("Main", true);
    EXPECT_EQ(cam->pixelWidth(), 1080);
    EXPECT_EQ(cam->pixelHeight(), 1920);
    // Half the view height at depth 1 for a 60 degree vertical field: tan(30°) is about 0.577. The
    // half width w follows from the aspect ratio, about 0.325; at depth d both grow by d.
    const float h = std::tan(30.f * 3.14159265f / 180.f);
    const float w = h * 1080.f / 1920.f;
    struct Case {
        Vector3 world;
        Vector3 viewport;
    };
    // Viewport (0, 0) is the bottom left corner, and z keeps the depth in world units. In the last
    // case x is 2w where the half width is 4w, so it lands at 0.5 + 0.5 * 2/4 = 0.75, or pixel
    // 810.
    const Case cases[] = {
        {{0.f, 0.f, 10.f}, {0.5f, 0.5f, 10.f}},
        {{0.f, 10.f * h, 10.f}, {0.5f, 1.f, 10.f}},
        {{-5.f * w, -5.f * h, 5.f}, {0.f, 0.f, 5.f}},
        {{2.f * w, 0.f, 4.f}, {0.75f, 0.5f, 4.f}},
    };
    for (const auto& c : cases) {
        Vector3 v = cam->WorldToViewportPoint(c.world);
        EXPECT_NEAR(v.x, c.viewport.x, 1e-4f);
        EXPECT_NEAR(v.y, c.viewport.y, 1e-4f);
        EXPECT_NEAR(v.z, c.viewport.z, 1e-4f);
        Vector3 s = cam->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.viewport.x * 1080.f, 0.1f);
        EXPECT_NEAR(s.y, c.viewport.y * 1920.f, 0.1f);
    }
}

TEST_F(CameraTest, ARayThroughAViewportPointProjectsBackOntoIt) {
    auto* cam = MakeCamera("Main", true);
    // A moved and tilted camera, so that a mistake in applying position or rotation cannot cancel
    // out as it could at the origin.
    cam->transform()->SetPosition({3.f, 12.f, -8.f});
    cam->transform()->SetEulerAngles({50.f, 30.f, 0.f});
    for (Vector3 vp : {Vector3{0.2f, 0.7f, 0.f}, Vector3{1.f, 0.f, 0.f}, Vector3{0.5f, 0.5f, 0.f}}) {
        Ray ray = cam->ViewportPointToRay(vp);
        EXPECT_NEAR(ray.direction.Magnitude(), 1.f, 1e-5f);
        // Any point along the ray has the same viewport x and y, so the distance of 25 is free to
        // choose; only the depth z depends on it.
        Vector3 back = cam->WorldToViewportPoint(ray.GetPoint(25.f));
        EXPECT_NEAR(back.x, vp.x, 1e-4f);
        EXPECT_NEAR(back.y, vp.y, 1e-4f);
        EXPECT_GT(back.z, cam->nearClipPlane());
    }
    // Here z is the depth in front of the camera, and it must survive the round trip as 7.
    Vector3 world = cam->ViewportToWorldPoint({0.3f, 0.9f, 7.f});
    Vector3 vp = cam->WorldToViewportPoint(world);
    EXPECT_NEAR(vp.x, 0.3f, 1e-4f);
    EXPECT_NEAR(vp.z, 7.f, 1e-4f);
}

TEST_F(CameraTest, TheViewVolumeHoldsBoxesInFrontAndNotBehindBesideOrBeyondFar) {
    auto* cam = MakeCamera("Main", true);
    cam->SetFarClipPlane(100.f);
    const float h = std::tan(30.f * 3.14159265f / 180.f);
    struct Case {
        const char* name;
        Bounds box;
        bool inside;
    };
    // At depth 10 the top edge lies at 10h, about 5.77. The straddling box has its center 0.4
    // above that and still counts, because its lower part reaches into view: overlap is enough.
    const Case cases[] = {
        {"ahead", Bounds({0.f, 0.f, 10.f}, Vector3::One()), true},
        {"behind", Bounds({0.f, 0.f, -10.f}, Vector3::One()), false},
        {"above the top edge", Bounds({0.f, 10.f * h + 2.f, 10.f}, Vector3::One()), false},
        {"straddling the top edge", Bounds({0.f, 10.f * h + 0.4f, 10.f}, Vector3::One()), true},
        {"beyond the far plane", Bounds({0.f, 0.f, 101.f}, Vector3::One()), false},
        {"around the eye", Bounds({0.f, 0.f, 0.f}, Vector3::One()), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cam->IsInViewVolume(c.box), c.inside) << c.name;
    // Half a turn brings the box that was behind into view, so the volume follows the camera's
    // transform.
    cam->transform()->SetEulerAngles({0.f, 180.f, 0.f});
    EXPECT_TRUE(cam->IsInViewVolume(Bounds({0.f, 0.f, -10.f}, Vector3::One())));
}

TEST_F(CameraTest, ScreenIsAFixedPortraitWithASettableSafeArea) {
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_EQ(Screen::safeArea(), (ScreenRect{0.f, 0.f, 1080.f, 1920.f}));
    Screen::SetSafeArea({0.f, 60.f, 1080.f, 1780.f});
    EXPECT_EQ(Screen::safeArea().y, 60.f);
    // The safe area is set through static calls, not on an object of the test, so it is put back
    // to the full screen here.
    Screen::ResetSafeArea();
    EXPECT_EQ(Screen::safeArea().height, 1920.f);
}

TEST_F(CameraTest, ATargetGroupKeepsOneEntryPerTransformAndDropsDestroyedOnes) {
    auto* group = Make("Group")->AddComponent<CameraTargetGroup>();
    auto* a = Make("A")->transform();
    auto* b = Make("B")->transform();
    a->SetPosition({0.f, 0.f, 0.f});
    b->SetPosition({4.f, 0.f, 0.f});
    EXPECT_TRUE(group->IsEmpty());
    group->AddMember(a, 1.f, 2.f);
    group->AddMember(b, 3.f, 2.f);
    // Adding a again must not count it twice. The weighted center is (0 * 1 + 4 * 3) / 4 = 3; a
    // second entry for a would pull it to 12 / 5 = 2.4.
    group->AddMember(a, 1.f, 2.f);
    EXPECT_EQ(group->memberCount(), 2);
    EXPECT_EQ(group->FindMember(b), 1);
    EXPECT_NEAR(group->Center().x, 3.f, 1e-5f);
    // Each member reaches its radius of 2 to both sides, so x runs from -2 to 6.
    EXPECT_NEAR(group->BoundingBox().size().x, 8.f, 1e-5f);
    group->RemoveMember(b);
    EXPECT_EQ(group->FindMember(b), -1);
    EXPECT_EQ(group->memberCount(), 1);
    Destroy(a->gameObject());
    engine().Step();
    EXPECT_EQ(group->memberCount(), 0);
    EXPECT_TRUE(group->IsEmpty());
}

TEST_F(CameraTest, AFollowCameraFramesItsGroupAndStaysWhenTheGroupIsEmpty) {
    auto* group = Make("Group")->AddComponent<CameraTargetGroup>();
    auto* rig = Make("Rig")->AddComponent<FollowCamera>();
    rig->SetTargetGroup(group);
    rig->SetOffset({0.f, 10.f, -10.f});
    auto* target = Make("Target")->transform();
    target->SetPosition({5.f, 0.f, 5.f});
    // With an empty group the rig does not move at all, not even by its offset.
    engine().Step();
    EXPECT_EQ(rig->transform()->position(), Vector3::Zero());
    group->AddMember(target, 1.f, 2.f);
    engine().Step();
    // The target plus the offset: (5 + 0, 0 + 10, 5 - 10). One frame is enough to get there, and
    // the rig then looks from there back at the target, along (0, -10, 10).
    EXPECT_TRUE(Vector3::Approximately(rig->transform()->position(), {5.f, 10.f, -5.f}));
    EXPECT_TRUE(Vector3::Approximately(rig->transform()->forward(), Vector3{0.f, -1.f, 1.f}.Normalized()));
}

}  // namespace
