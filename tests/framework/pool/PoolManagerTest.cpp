/*
 * Exercises the pool that hands out copies of a template and takes them back. A copy is returned
 * by becoming inactive, and moving it under the pool's holder happens one frame later, which is
 * why many tests step the engine between a return and a check. The tests cover pool sizes,
 * recycling at the maximum, copies destroyed or reused while a return is pending, and the manager
 * being disabled, loaded from a scene description or losing its scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <typeinfo>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "framework/FrameworkComponents.h"
#include "engine/scene/Transform.h"
#include "framework/pool/PoolManager.h"
#include "framework/pool/PooledBehaviour.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace engine;
using zorez::pool::PoolManager;
using zorez::pool::PooledBehaviour;

// Coin and Gem are empty. They matter as two different component types on one template.
class Coin : public ComponentOf<Coin> {};
class Gem : public ComponentOf<Gem> {};

const char* const kOnTheFlyWarning = "Pool created on Fly for Coin Please Make it onScene load stage";

// The fixture's shared pointer holds the template, and prefab is a raw pointer into it that stays
// valid for the length of the test.
class PoolManagerTest : public zorez::testing::EngineTest {
protected:
    PoolManagerTest() : _template(Engine::CreateTemplate("Coin")) { prefab = _template->AddComponent<Coin>(); }

    // A helper that returns a value cannot use ASSERT, so a failed hand-out is recorded and the
    // caller goes on with what was written to copy.
    Coin* Take(Vector3 position = {}, Transform* parent = nullptr) {
        Coin* copy = nullptr;
        EXPECT_TRUE(PoolManager::TryGetInstance(copy, prefab, position, std::nullopt, parent));
        return copy;
    }
    Transform* Holder() {
        Transform* manager = PoolManager::Instance()->transform();
        return manager->Find("Coin Pool");
    }
    // Every copy of the template in the scene, idle or in use.
    std::size_t CopyCount() { return engine().FindObjectsByType<Coin>(true).size(); }

    Coin* prefab = nullptr;

private:
    std::shared_ptr<GameObject> _template;
};

TEST_F(PoolManagerTest, FillPoolParksInactiveCopiesUnderAHolderNamedAfterTheTemplate) {
    PoolManager::FillPool(prefab, 10, 10, true);
    Transform* holder = Holder();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->gameObject()->name(), "Coin Pool");
    EXPECT_EQ(PoolManager::Instance()->gameObject()->name(), "PoolManager");
    ASSERT_EQ(holder->childCount(), 10);
    for (int i = 0; i < 10; ++i) {
        GameObject* copy = holder->GetChild(i)->gameObject();
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_NE(copy->GetComponent<PooledBehaviour>(), nullptr);
    }
}

// The eleventh request finds ten copies out and a maximum of ten, so the first one handed out is
// returned and given away again in the same call. That return also queues a parking, which must
// not pull the copy from its new user.
TEST_F(PoolManagerTest, AtTheMaximumTheOldestCopyIsTakenBackAndHandedOutAgain) {
    PoolManager::FillPool(prefab, 10, 10, true);
    std::vector<Coin*> out;
    for (int i = 0; i < 10; ++i) out.push_back(Take());
    Coin* eleventh = Take({7, 0, 0});
    EXPECT_EQ(eleventh, out.front());
    EXPECT_TRUE(eleventh->gameObject()->activeSelf());
    EXPECT_TRUE(Vector3::Approximately(eleventh->transform()->position(), {7, 0, 0}));
    EXPECT_EQ(CopyCount(), 10u);
    // Runs the parking left over from the forced return.
    engine().Step();
    // The return's parking sees it in use again and leaves it with its new user.
    EXPECT_TRUE(eleventh->gameObject()->activeSelf());
    EXPECT_NE(eleventh->transform()->parent(), Holder());
    // And the next one recycles the next oldest.
    EXPECT_EQ(Take(), out[1]);
    EXPECT_EQ(CopyCount(), 10u);
}

// Zero means no limit. Two copies come from the fill and three are made on demand.
TEST_F(PoolManagerTest, AMaximumOfZeroNeverRecyclesAndGrowsByOneCopyPerExtraHandOut) {
    PoolManager::FillPool(prefab, 2, 0, false);
    std::set<Coin*> distinct;
    for (int i = 0; i < 5; ++i) distinct.insert(Take());
    EXPECT_EQ(distinct.size(), 5u);
    EXPECT_EQ(CopyCount(), 5u);
    for (Coin* copy : distinct) EXPECT_TRUE(copy->gameObject()->activeSelf());
}

TEST_F(PoolManagerTest, APoolAskedForBeforeItWasFilledIsMadeWithFiveCopiesAndOneWarning) {
    Coin* first = Take();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(log.Count(kOnTheFlyWarning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, kOnTheFlyWarning));
    EXPECT_EQ(CopyCount(), 5u);
    EXPECT_EQ(Holder()->childCount(), 4);  // the first one left the holder for the top level
    EXPECT_EQ(first->transform()->parent(), nullptr);
    // The pool exists by now, so a second request adds no warning.
    Take();
    EXPECT_EQ(log.Count(kOnTheFlyWarning), 1);
}

// The second call asks for six copies without a maximum, and neither number may take effect: one
// copy exists, and a second request recycles it.
TEST_F(PoolManagerTest, ASecondFillIsOnlyWarnedAboutAndKeepsTheFirstCounts) {
    PoolManager::FillPool(prefab, 1, 1, true);
    PoolManager::FillPool(prefab, 6, 0, false);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Pool for Coin already exists"));
    EXPECT_EQ(CopyCount(), 1u);
    Coin* a = Take();
    EXPECT_EQ(Take(), a);  // still a maximum of one
}

TEST_F(PoolManagerTest, ACopyGivenBackIsParkedUnderTheHolderOneFrameLater) {
    PoolManager::FillPool(prefab, 1, 0, false);
    Transform* user = Make("User")->transform();
    Coin* copy = Take({1, 2, 3}, user);
    EXPECT_EQ(copy->transform()->parent(), user);
    EXPECT_TRUE(Vector3::Approximately(copy->transform()->position(), {1, 2, 3}));
    // Deactivating the copy is the whole return. There is no separate call to give it back.
    copy->gameObject()->SetActive(false);
    // The move to the holder waits for the next frame, so the parent is unchanged until then.
    EXPECT_EQ(copy->transform()->parent(), user);
    engine().Step();
    EXPECT_EQ(copy->transform()->parent(), Holder());
    EXPECT_FALSE(copy->gameObject()->activeSelf());
    // Changing the parent keeps the world position.
    EXPECT_TRUE(Vector3::Approximately(copy->transform()->position(), {1, 2, 3}));
}

TEST_F(PoolManagerTest, ACopyHandedOutAgainInTheFrameOfItsReturnIsNotParked) {
    PoolManager::FillPool(prefab, 1, 0, false);
    Coin* copy = Take();
    copy->gameObject()->SetActive(false);
    Transform* next = Make("NextUser")->transform();
    // The copy is available at once, before its parking has run. The pending parking has to notice
    // the new use and leave the copy alone.
    EXPECT_EQ(Take({4, 0, 0}, next), copy);
    engine().Step();
    EXPECT_EQ(copy->transform()->parent(), next);
    EXPECT_TRUE(copy->gameObject()->activeSelf());
}

// The copy becomes inactive through its parent, without being switched off itself. That must count
// as a return too, and the next request gets the same copy without a frame in between.
TEST_F(PoolManagerTest, DeactivatingTheParentOfACopyInUseReturnsIt) {
    PoolManager::FillPool(prefab, 1, 0, false);
    GameObject* user = Make("User");
    Coin* copy = Take({}, user->transform());
    user->SetActive(false);
    EXPECT_EQ(Take(), copy);
    EXPECT_EQ(CopyCount(), 1u);
}

TEST_F(PoolManagerTest, HandOutPlacesTheCopyAndFacesItForward) {
    PoolManager::FillPool(prefab, 1, 0, false);
    Transform* parent = Make("Parent")->transform();
    // The offset shows that the position passed to the hand-out is a world position. Taken as
    // local, x would come out as 11.
    parent->SetPosition({10, 0, 0});
    Coin* copy = nullptr;
    ASSERT_TRUE(PoolManager::TryGetInstance(copy, prefab, Vector3{1, 0, 0}, Vector3{1, 0, 0}, parent));
    EXPECT_EQ(copy->transform()->parent(), parent);
    EXPECT_TRUE(Vector3::Approximately(copy->transform()->position(), {1, 0, 0}));
    // The tolerance is wider because the direction passes through a rotation.
    EXPECT_TRUE(Vector3::Approximately(copy->transform()->forward(), {1, 0, 0}, 1e-3f));
}

TEST_F(PoolManagerTest, ADestroyedCopyIsDroppedAndReplacedByANewOne) {
    PoolManager::FillPool(prefab, 1, 0, false);
    Coin* copy = Take();
    // The Ref turns empty when its object is gone, so the test can ask about the copy without
    // touching a freed pointer.
    Ref<Coin> copyRef(copy);
    Destroy(copy->gameObject());
    // The destruction takes effect during the step.
    engine().Step();
    ASSERT_FALSE(copyRef);
    Coin* replacement = Take();
    ASSERT_NE(replacement, nullptr);
    EXPECT_TRUE(replacement->gameObject()->activeSelf());
    EXPECT_EQ(CopyCount(), 1u);
}

TEST_F(PoolManagerTest, AMissingTemplateGivesNoCopyAndAnError) {
    // Starts out non-null to show that a failed request clears the output.
    Coin* copy = prefab;
    // The type is spelled out because it cannot be deduced from nullptr.
    EXPECT_FALSE(PoolManager::TryGetInstance<Coin>(copy, nullptr, Vector3{}));
    EXPECT_EQ(copy, nullptr);
    PoolManager::FillPool<Coin>(nullptr, 3, 0, false);
    EXPECT_EQ(log.Count("Cannot create object with null key/prefab"), 2);
}

TEST_F(PoolManagerTest, AskingForAnotherComponentTypeThanThePoolWasMadeForIsAnError) {
    // Gem sits on the same template object as Coin, so the request reaches the pool that was
    // filled for Coin and fails on the component type.
    Gem* gemOfTheSameTemplate = prefab->gameObject()->AddComponent<Gem>();
    PoolManager::FillPool(prefab, 1, 0, false);
    Gem* gem = nullptr;
    EXPECT_THROW(PoolManager::TryGetInstance(gem, gemOfTheSameTemplate, Vector3{}), std::bad_cast);
}

TEST_F(PoolManagerTest, DisablingTheManagerForgetsThePoolsButDestroysNoCopy) {
    PoolManager::FillPool(prefab, 2, 0, false);
    Coin* inUse = Take();
    // Disabling clears the manager's record of its pools, but the copies belong to the scene and
    // live on.
    PoolManager::Instance()->SetEnabled(false);
    // No longer watched by any pool.
    inUse->gameObject()->SetActive(false);
    engine().Step();
    EXPECT_TRUE(IsAlive(inUse));
    EXPECT_EQ(CopyCount(), 2u);
    PoolManager::Instance()->SetEnabled(true);
    // With the old pool forgotten, this request makes a new one on the fly, which accounts for the
    // single warning below.
    EXPECT_NE(Take(), inUse);
    EXPECT_EQ(log.Count(kOnTheFlyWarning), 1);
}

TEST_F(PoolManagerTest, AParkingPendingWhenTheSceneGoesAwayTouchesNothingFreed) {
    PoolManager::FillPool(prefab, 2, 0, false);
    Coin* a = Take();
    Take()->gameObject()->SetActive(false);
    // Two parkings are now pending, and the copies they refer to go away with the scene before a
    // frame has run.
    a->gameObject()->SetActive(false);
    engine().UnloadScene(scene());
    engine().CreateScene("Next", 1);
    // The pending parkings come due in these frames and must find that their copies no longer
    // exist.
    engine().StepFrames(2);
    EXPECT_EQ(engine().FindObjectsByType<Coin>(true).size(), 0u);
}

TEST_F(PoolManagerTest, AScenePlacedManagerReadsItsOnDemandPoolSize) {
    // The description names component types by string, so they have to be registered before it is
    // loaded.
    zorez::RegisterFrameworkComponents();
    EXPECT_TRUE(ComponentRegistry::IsRegistered("PooledBehaviour"));
    auto description = nlohmann::json::parse(R"({"objects": [
        {"name": "Pools", "components": [{"type": "PoolManager", "fields": {"initialPoolSize": 2}}]}]})");
    Scene* loaded = engine().Scenes().LoadFromDescription("Island", 1, description, false);
    // The manager placed in the scene must be the one in use, not one created on demand.
    EXPECT_EQ(PoolManager::Instance(), loaded->FindRoot("Pools")->GetComponent<PoolManager>());
    Take();
    // The field from the description replaces the usual five copies of an on-demand pool.
    EXPECT_EQ(CopyCount(), 2u);
    EXPECT_EQ(log.Count(kOnTheFlyWarning), 1);
}

}  // namespace
