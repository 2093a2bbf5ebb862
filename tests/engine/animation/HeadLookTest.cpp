/*
 * Takes a head-look component through no look, a fixed point and a followed transform, and checks
 * the mode and look point it reports, including after the followed object is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/animation/HeadLook.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace engine;

class HeadLookTest : public zorez::testing::EngineTest {
protected:
    HeadLook* look = Make("Player")->AddComponent<HeadLook>();
};

TEST_F(HeadLookTest, LooksAtAPointFollowsAnObjectAndStops) {
    EXPECT_FALSE(look->IsLooking());
    look->LookAt({1.f, 0.f, 2.f});
    EXPECT_EQ(look->mode(), HeadLook::Mode::Position);
    EXPECT_EQ(look->LookPoint(), (Vector3{1.f, 0.f, 2.f}));

    auto* client = Make("Client");
    client->transform()->SetPosition({5.f, 1.f, 0.f});
    look->Follow(client->transform());
    EXPECT_EQ(look->mode(), HeadLook::Mode::Follow);
    // Moved after Follow and read with no frame stepped: the look point comes from the transform's
    // current position, not from one stored when Follow was called.
    client->transform()->SetPosition({6.f, 1.f, 0.f});
    EXPECT_EQ(look->LookPoint(), (Vector3{6.f, 1.f, 0.f}));

    look->Stop();
    EXPECT_EQ(look->mode(), HeadLook::Mode::None);
    EXPECT_EQ(look->target(), nullptr);
    EXPECT_FALSE(look->LookPoint().has_value());
}

TEST_F(HeadLookTest, ADestroyedFollowedObjectEndsTheLook) {
    auto* client = Make("Client");
    look->Follow(client->transform());
    engine().Destroy(client);
    engine().Step();
    EXPECT_EQ(look->mode(), HeadLook::Mode::None);
    EXPECT_FALSE(look->IsLooking());
}

}  // namespace
