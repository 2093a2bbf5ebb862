/*
 * Runs a Damager against givers, trees and saw points placed around a player view and checks whom
 * it hits, when and in which order. Tests fill the unit providers, activate the damager and step
 * the engine. The results are read from the health of the givers and from the calls the view
 * recorded.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "hunt/player/Damager.h"
#include "hunt/views/trees/TreesView.h"
#include "tests/hunt/givers/GiverTestSupport.h"
#include "tests/hunt/player/PlayerTestSupport.h"

namespace zorez::player {
namespace {

using engine::Vector3;

// The angle is measured from the z axis, the view's starting forward, toward x. At 40 degrees and
// distance 1.5 this gives x 0.96 and z 1.15, and the recording view logs that x as "giver at 9".
Vector3 AtAngle(float degrees, float distance) {
    const float radians = degrees * 3.14159265f / 180.f;
    return {std::sin(radians) * distance, 0.f, std::cos(radians) * distance};
}

class DamagerTest : public givers::testing::GiverWorld {
protected:
    DamagerTest() {
        settings.SeeRange = 5.f;
        settings.AttackCooldown = 1.f;
        settings.DamageAngle = 90.f;
        settings.AttackRange = 2.f;
        settings.Damage = 10;
        damager = std::make_shared<Damager>(settings, bagController, view, givers, sawPoints, trees);
        // This adds to the weapon's own damage of 10, so one hit takes 13.
        damager->SetDamage(3);
    }
    ~DamagerTest() override {
        damager->Dispose();
        for (auto& giver : givers.units) giver->Dispose();
        for (auto& tree : trees.units) tree->Dispose();
    }
    std::shared_ptr<givers::GiverController> AddGiver(Vector3 at) {
        auto giver = MakeGiver(NewView(at), list);
        givers.units.push_back(giver);
        return giver;
    }
    // The tree is created with a health of 100 and an empty callback, so a single hit of 13 leaves
    // it standing and the log says "hit tree" without "last".
    void AddTree(Vector3 at) {
        auto* object = Make("Tree");
        object->transform()->SetPosition(at);
        auto* treeView = object->AddComponent<views::trees::TreesView>();
        treeView->SetData(trees::TreesData{givers::GiverId::Giver1, 100, 1.f});
        trees.units.push_back(trees::TreesController::Create(engine::SharedFrom(treeView), [](auto, auto) {}));
    }
    std::vector<std::string> Hits() const {
        std::vector<std::string> hits;
        // rfind with position 0 is a prefix test, so the saw in and saw out calls are dropped and
        // the hits and damage states remain in order.
        for (const auto& call : view->calls)
            if (call.rfind("saw", 0) != 0) hits.push_back(call);
        return hits;
    }

    weapons::WeaponSettings settings;
    std::shared_ptr<testing::RecordingPlayerView> view = std::make_shared<testing::RecordingPlayerView>();
    testing::ListProvider<givers::GiverController> givers;
    testing::ListProvider<views::trees::SawPointView> sawPoints;
    testing::ListProvider<trees::TreesController> trees;
    std::shared_ptr<givers::PanicDispatcher::GiverList> list = std::make_shared<givers::PanicDispatcher::GiverList>();
    std::shared_ptr<Damager> damager;
};

// A 90-degree cone reaches 45 degrees to either side, so 40 is inside and 50 outside. The checks
// fall at 0.95, 1.05, 2.05 and 3.05 s, around hits at 1, 2 and 3 s that take the health from 30 to
// 17, to 4 and to death.
TEST_F(DamagerTest, AGiverInsideTheConeIsHitOnceAPerCooldownFromOneCooldownAfterActivation) {
    auto inside = AddGiver(AtAngle(40.f, 1.5f));
    auto outside = AddGiver(AtAngle(50.f, 1.5f));
    damager->Activate();
    EXPECT_EQ(view->calls, std::vector<std::string>{"saw in"}) << "no saw point near";
    engine().StepSeconds(0.95f);
    EXPECT_EQ(inside->HealthController().Health(), 30);
    engine().StepSeconds(0.1f);
    EXPECT_EQ(inside->HealthController().Health(), 17) << "10 + 3 damage";
    engine().StepSeconds(1.f);
    EXPECT_EQ(inside->HealthController().Health(), 4);
    EXPECT_EQ(outside->HealthController().Health(), 30) << "50 degrees off is outside the 90-degree cone";
    engine().StepSeconds(1.f);
    EXPECT_TRUE(inside->HealthController().IsDead());
    EXPECT_EQ(Hits(), (std::vector<std::string>{"hit giver at 9", "damage on", "hit giver at 9", "damage on",
                                                "hit giver at 9 last", "damage on"}));
}

// The tree stands nearest of the three and is added first, yet it is hit after both givers. Kind
// therefore comes before distance.
TEST_F(DamagerTest, GiversAreHitNearestFirstThenTrees) {
    AddTree({0.f, 0.f, 1.f});
    AddGiver({0.f, 0.f, 1.8f});
    AddGiver({0.f, 0.f, 1.2f});
    damager->Activate();
    engine().StepSeconds(1.05f);
    EXPECT_EQ(Hits(), (std::vector<std::string>{"hit giver at 0", "hit giver at 0", "hit tree", "damage on"}));
    EXPECT_EQ(givers.units[1]->HealthController().Health(), 17);
    // The fifth call is the "saw in" from the activation.
    EXPECT_EQ(view->calls.size(), 5u);
    // By now 2.55 s have passed and the next hit would be due at 3 s. The 2 s stepped after the
    // deactivation cover that moment, so a tick that went on would show up in the count.
    engine().StepSeconds(1.5f);
    damager->Deactivate();
    EXPECT_EQ(view->calls.back(), "saw in");
    const auto count = view->calls.size();
    engine().StepSeconds(2.f);
    EXPECT_EQ(view->calls.size(), count) << "no ticks once put away";
}

TEST_F(DamagerTest, TheSawComesOutOnlyNearASawPoint) {
    auto* pointObject = Make("SawPoint");
    pointObject->transform()->SetPosition({0.f, 0.f, 4.f});
    sawPoints.units.push_back(engine::SharedFrom(pointObject->AddComponent<views::trees::SawPointView>()));
    std::vector<bool> danger;
    damager->EventDangerZoneStateChanged.Add([&danger](bool near) { danger.push_back(near); });
    damager->Activate();
    view->position = {0.f, 0.f, 3.1f};
    // The position is changed by hand, so the damager needs some engine time to notice it.
    engine().StepSeconds(0.25f);
    view->position = {0.f, 0.f, 0.f};
    engine().StepSeconds(0.25f);
    EXPECT_EQ(view->calls, (std::vector<std::string>{"saw in", "saw out", "saw in"}));
    // The "saw in" at activation raises no danger event. The two entries come from walking up to
    // the point and away again.
    EXPECT_EQ(danger, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace zorez::player
