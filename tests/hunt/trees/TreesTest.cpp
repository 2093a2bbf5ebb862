/*
 * Follows a tree through being chopped, felled and regrown, and checks the reach used to find
 * trees and saw points near a position. One JSON scene holds the tree with four stage objects and
 * a separate fruit object; hits go straight to the tree's controller, while results are read from
 * the scene, from the death and respawn events and from the callback that receives the giver to
 * create. A felled tree first drops its fruit and only then begins to regrow, so the time steps
 * cover both delays in turn.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/EngineComponents.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/scene/SceneManager.h"
#include "hunt/player/PlayerComponents.h"
#include "hunt/trees/SawPointsService.h"
#include "hunt/trees/TreesService.h"
#include "hunt/views/trees/TreesView.h"
#include "tests/support/EngineFixture.h"

namespace zorez::trees {
namespace {

using engine::Vector3;

class TreesTest : public zorez::testing::EngineTest {
protected:
    TreesTest() {
        engine::RegisterEngineComponents();
        player::RegisterPlayerComponents();
        // Drop's position is local: with the tree at (4, 0, 0) it lies at (4, 0, 2) in the world,
        // the point the landing is compared with.
        scene = engine().Scenes().LoadFromDescription("Trees", 0, nlohmann::json::parse(R"({"objects": [
            {"name": "Tree", "position": [4, 0, 0], "components": [{"type": "TreesView", "fields": {
                "_treeStages": ["Tree/S0", "Tree/S1", "Tree/S2", "Tree/S3"],
                "_harvestFeedbacks": "Tree/Feedbacks", "_createUnitPoint": "Tree/Drop",
                "_fruitFallAnimation": "Fruit", "_giverFruitViews": ["Fruit/Apple", "Fruit/Pear"],
                "_giverFruitViewsIds": ["Giver1", "Giver2"], "_navMeshObstacle": "Tree"}},
                {"type": "NavMeshObstacle"}],
             "children": [{"name": "S0"}, {"name": "S1"}, {"name": "S2"}, {"name": "S3"},
                          {"name": "Feedbacks", "components": [{"type": "FeedbackPlayer"}]},
                          {"name": "Drop", "position": [0, 0, 2]}]},
            {"name": "Fruit", "scale": [2, 2, 2], "children": [{"name": "Apple"}, {"name": "Pear"}]}]})"),
                                                          false);
        view = engine::SharedFrom(scene->FindRoot("Tree")->GetComponent<views::trees::TreesView>());
        view->SetData(TreesData{givers::GiverId::Giver2, 10, 5.f});
        // Attached before the service exists, because building it already raises a respawn, the
        // first entry in events.
        view->OnDeathActions().Add([this] { events.push_back("death"); });
        view->OnRespawnActions().Add([this] { events.push_back("respawn"); });
        service = std::make_unique<TreesService>(std::vector{view}, [this](givers::GiverId id, Vector3 at) {
            created.push_back(givers::ToString(id));
            landing = at;
        });
        tree = service->Trees().front();
    }
    ~TreesTest() override { service->Dispose(); }

    // The index of the one stage shown, -1 for none.
    int Stage() {
        int shown = -1;
        // The first four children are the stages S0 to S3; Feedbacks and Drop come after them and
        // are not looked at.
        for (int i = 0; i < 4; ++i)
            if (scene->FindRoot("Tree")->transform()->GetChild(i)->gameObject()->activeSelf()) {
                EXPECT_EQ(shown, -1) << "one stage at a time";
                shown = i;
            }
        return shown;
    }
    engine::NavMeshObstacle* Obstacle() { return scene->FindRoot("Tree")->GetComponent<engine::NavMeshObstacle>(); }
    bool Hit(int damage = 1) { return tree->TakeDamage(damage, attacker, 1.f); }

    engine::Scene* scene;
    std::shared_ptr<views::trees::TreesView> view;
    std::unique_ptr<TreesService> service;
    std::shared_ptr<TreesController> tree;
    std::shared_ptr<interfaces::IGetPosition> attacker;
    std::vector<std::string> events;
    std::vector<std::string> created;
    Vector3 landing;
};

TEST_F(TreesTest, TheStageFollowsTheHealthInFourSteps) {
    // Indexed by health. The steps lie at quarters of 10, so at 7.5, 5 and 2.5: health 8 shows
    // stage 0, 7 and 6 stage 1, 5 to 3 stage 2, 2 and 1 stage 3, and death shows none.
    const std::vector<int> stageAtHealth{-1, 3, 3, 2, 2, 2, 1, 1, 0, 0, 0};
    EXPECT_EQ(Stage(), 0);
    for (int health = 9; health >= 0; --health) {
        const bool killed = Hit();
        EXPECT_EQ(killed, health == 0);
        EXPECT_EQ(Stage(), stageAtHealth[static_cast<std::size_t>(health)]) << "at health " << health;
    }
}

TEST_F(TreesTest, AFelledTreeThrowsOneFruitGiverAndRegrows) {
    auto* feedbacks = scene->FindRoot("Tree")->transform()->Find("Feedbacks")->gameObject()->GetComponent<engine::FeedbackPlayer>();
    Hit(3);
    EXPECT_TRUE(feedbacks->isPlaying());
    EXPECT_EQ(service->InRange({4.f, 0.f, 0.f}, 1.f).size(), 1u);
    // 7 health are left after the first hit; the surplus is cut off and health ends at 0, not -13.
    EXPECT_TRUE(Hit(20)) << "more than the health left kills";
    EXPECT_EQ(tree->Health().Health(), 0);
    EXPECT_FALSE(feedbacks->isPlaying()) << "the harvest feedback stops with the death";
    EXPECT_FALSE(Obstacle()->enabled()) << "a felled tree blocks no way";
    EXPECT_FALSE(Hit(5)) << "a felled tree ignores hits";
    EXPECT_TRUE(service->InRange({4.f, 0.f, 0.f}, 1.f).empty());
    EXPECT_TRUE(scene->FindRoot("Fruit")->activeSelf()) << "the fruit flies";
    // The tree carries Giver2, whose place in the id list pairs it with Pear; Apple belongs to
    // Giver1.
    EXPECT_TRUE(scene->FindRoot("Fruit")->transform()->Find("Pear")->gameObject()->activeSelf());
    EXPECT_FALSE(scene->FindRoot("Fruit")->transform()->Find("Apple")->gameObject()->activeSelf());

    engine().StepSeconds(0.9f);
    EXPECT_TRUE(created.empty());
    engine().StepSeconds(0.2f);
    EXPECT_EQ(created, std::vector<std::string>{"Giver2"}) << "one giver where the fruit landed, after 1 s";
    EXPECT_FALSE(scene->FindRoot("Fruit")->activeSelf());
    // The drop point is only a centre: the landing may be up to 1 away in x and in z.
    EXPECT_LE(std::abs(landing.x - 4.f), 1.f);
    EXPECT_LE(std::abs(landing.z - 2.f), 1.f);

    // 1.1 + 4.8 = 5.9 s since the death: the 5 s of regrowth start when the fruit lands at 1 s, so
    // the tree returns at 6 s.
    engine().StepSeconds(4.8f);
    EXPECT_TRUE(tree->IsDead());
    engine().StepSeconds(0.3f);
    EXPECT_FALSE(tree->IsDead());
    EXPECT_EQ(tree->Health().Health(), 10);
    EXPECT_EQ(Stage(), 0);
    EXPECT_TRUE(Obstacle()->enabled());
    EXPECT_EQ(service->InRange({4.f, 0.f, 0.f}, 1.f).size(), 1u);
    EXPECT_EQ(events, (std::vector<std::string>{"respawn", "death", "respawn"}));
    EXPECT_EQ(created.size(), 1u) << "the ignored hit threw no second fruit";
}

TEST_F(TreesTest, DisposingTheTreesStopsAPendingFruitAndRegrowth) {
    Hit(10);
    service->Dispose();
    // Past both the landing at 1 s and the regrowth at 6 s.
    engine().StepSeconds(7.f);
    EXPECT_TRUE(created.empty());
    EXPECT_EQ(Stage(), -1);
}

TEST_F(TreesTest, ReachAddsTheOwnRadius) {
    auto* pointObject = Make("Point");
    pointObject->transform()->SetPosition({0.f, 0.f, 3.f});
    auto* point = pointObject->AddComponent<views::trees::SawPointView>();
    SawPointsService points({engine::SharedFrom(point)});
    EXPECT_EQ(points.InRange({0.f, 0.f, 2.f}, 1.f).size(), 1u) << "a radius-0 point on the range's edge";
    EXPECT_TRUE(points.InRange({0.f, 0.f, 1.9f}, 1.f).empty());
    // The tree stands at x = 4, so 1.29 is within the reach of 1.3 and the 1.32 below is not.
    EXPECT_EQ(service->InRange({5.29f, 0.f, 0.f}, 1.f).size(), 1u) << "1 + the tree's 0.3";
    EXPECT_TRUE(service->InRange({5.32f, 0.f, 0.f}, 1.f).empty());
}

}  // namespace
}  // namespace zorez::trees
