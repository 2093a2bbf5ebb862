/*
 * Tests the flights of items between a unit and the storage view, using a pooled flying item and
 * short, fixed timings. The fixture must register the item and fill its pool before a transfer
 * starts. The tests then step time and compare the number of items in the air with the state of
 * the transfer's task.
 */
#include "production/miners/MinersStorageView.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "framework/feedback/CurrencyAnimation.h"
#include "framework/pool/PoolManager.h"
#include "tests/support/EngineFixture.h"

namespace zorez::production {
namespace {

using resources::ResId;

class MinersStorageViewTest : public testing::EngineTest {
protected:
    MinersStorageViewTest() {
        flying = engine::Engine::CreateTemplate("FlyingRes1");
        flying->AddComponent<views::animations::CurrencyAnimation>();
        visuals.ResourceAnimations().Set(ResId::Res_1, flying);
        pool::PoolManager::FillPool(flying->GetComponent<views::animations::CurrencyAnimation>(), 40, 0, false);
        // At most 10 flights per transfer, 5 s in the air, launched 0.1 s apart. The 40 pooled
        // items are more than one transfer needs.
        timings->Set(10, 5.f, 0.1f);
        engine::GameObject* root = Make("MinersStorage");
        view = root->AddComponent<MinersStorageView>();
        view->SetParts(nullptr, nullptr, nullptr, timings);
        panel = Make("Panel")->AddComponent<views::hud::MinersStorageUiView>();
        view->Initialize(panel, visuals);
    }
    // Flying items are children of the view's object; inactive ones are not in the air, and
    // children without the animation are ignored.
    int InAir() const {
        int count = 0;
        for (const auto& child : view->gameObject()->children())
            if (child->activeSelf() && child->GetComponent<views::animations::CurrencyAnimation>()) ++count;
        return count;
    }

    std::shared_ptr<engine::GameObject> flying;
    resources::ResVisualData visuals;
    std::shared_ptr<views::animations::AnimationsStaticData> timings =
        std::make_shared<views::animations::AnimationsStaticData>();
    MinersStorageView* view = nullptr;
    views::hud::MinersStorageUiView* panel = nullptr;
};

TEST_F(MinersStorageViewTest, ABigTransferFliesAtMostTheFlightMaximumAndEndsWhenAllHaveLanded) {
    auto from = [] { return engine::Vector3(5.f, 0.f, 0.f); };
    // The 25 items are shown by 10 flights. The last starts at about 0.9 s and lands at about 5.9
    // s, so at 2 s ten are flying and at 6.5 s the task is complete.
    auto transfer = view->MoveFromUnit(ResId::Res_1, from, 0, 25);
    engine().StepSeconds(2.f);
    EXPECT_EQ(InAir(), 10) << "ten launched 0.1 s apart, each 5 s in the air";
    EXPECT_FALSE(transfer.IsCompleted());
    engine().StepSeconds(4.5f);
    EXPECT_TRUE(transfer.IsCompleted());
    EXPECT_EQ(InAir(), 0);
    EXPECT_EQ(log.Count("has no visibility checker"), 10) << "every sound request without a checker is logged";
}

TEST_F(MinersStorageViewTest, AKindWithoutAFlyingItemTransfersWithoutFlights) {
    auto from = [] { return engine::Vector3::Zero(); };
    // Only Res_1 was given a flying item in the fixture. For Res_2 the task must still complete,
    // or whoever awaits the transfer would wait forever.
    auto transfer = view->MoveFromUnit(ResId::Res_2, from, 3, 5);
    engine().StepSeconds(0.5f);
    EXPECT_TRUE(transfer.IsCompleted());
    EXPECT_EQ(InAir(), 0);
}

}  // namespace
}  // namespace zorez::production
