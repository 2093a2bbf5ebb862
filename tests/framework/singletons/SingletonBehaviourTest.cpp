/*
 * Pins down the rules of two singleton bases. With one, asking for the instance finds an active
 * object in the scene or creates one; with the other, it gives null until a component has woken or
 * been initialised by hand. In both, the first registered instance stays, a later one destroys its
 * own object, and destroying the registered one clears the registration. Destruction takes effect
 * at the end of a frame, so tests step the engine before they look at its result.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "framework/singletons/SingletonBehaviour.h"
#include "framework/singletons/StaticBehaviour.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace engine;
using zorez::tools::SingletonBehaviour;
using zorez::tools::StaticBehaviour;

// The kind that is found or created on demand. The counter tells whether OnAwake ran, which
// happens when a component registers by waking and not when it was registered earlier by a search.
class Registry : public ComponentOf<Registry, StaticBehaviour<Registry>> {
public:
    int awakeCount = 0;

protected:
    void OnAwake() override { ++awakeCount; }
};

class OtherRegistry : public ComponentOf<OtherRegistry, StaticBehaviour<OtherRegistry>> {};

// The strict kind: asking for it neither searches nor creates.
class Sound : public ComponentOf<Sound, SingletonBehaviour<Sound>> {
public:
    int awakeCount = 0;

protected:
    void OnAwake() override { ++awakeCount; }
};

// Asks for the registry while it wakes, before the registry's own object has woken.
class EarlyAsker : public ComponentOf<EarlyAsker> {
public:
    Registry* seen = nullptr;

protected:
    void Awake() override { seen = Registry::Instance(); }
};

using SingletonTest = zorez::testing::EngineTest;

TEST_F(SingletonTest, StaticInstanceCreatesAnObjectNamedAfterTheTypeThatHasWokenWhenItReturns) {
    Registry* created = Registry::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->gameObject()->name(), "Registry");
    EXPECT_EQ(created->awakeCount, 1);
    EXPECT_EQ(Registry::Instance(), created);
    // The second request reused the object; another one would have shown up as a second root.
    EXPECT_EQ(scene()->roots().size(), 1u);
}

TEST_F(SingletonTest, StaticInstanceRegistersAnActiveSceneObjectItFinds) {
    auto* inactive = Make("Inactive");
    // Deactivated before the component is added, so this instance does not wake and register. It
    // comes first in the scene, yet the lookup must pass over it.
    inactive->SetActive(false);
    inactive->AddComponent<Registry>();
    Registry* placed = Make("Placed")->AddComponent<Registry>();
    EXPECT_EQ(Registry::Instance(), placed);
    EXPECT_EQ(placed->awakeCount, 1);
}

TEST_F(SingletonTest, StaticInstanceFoundBeforeItWokeStaysRegisteredWithoutRunningOnAwake) {
    // The scene below is built from type names, so both types need to be registered first.
    ComponentRegistry::Register<EarlyAsker>("EarlyAsker");
    ComponentRegistry::Register<Registry>("Registry");
    auto description = nlohmann::json::parse(R"({"objects": [
        {"name": "Asker", "components": [{"type": "EarlyAsker"}]},
        {"name": "Placed", "components": [{"type": "Registry"}]}]})");
    // Objects wake in the order of the description, so the asker runs while the placed registry
    // exists but has not woken. The request registers it early.
    Scene* loaded = engine().Scenes().LoadFromDescription("Early", 1, description, false);
    Registry* placed = loaded->FindRoot("Placed")->GetComponent<Registry>();
    EXPECT_EQ(loaded->FindRoot("Asker")->GetComponent<EarlyAsker>()->seen, placed);
    EXPECT_EQ(Registry::Instance(), placed);
    // When the placed one wakes, it finds itself registered already and skips OnAwake.
    EXPECT_EQ(placed->awakeCount, 0);
    engine().Step();
    // It must also not take its own registration for a duplicate, which would have destroyed it by
    // the end of this frame.
    EXPECT_TRUE(IsAlive(placed));
}

TEST_F(SingletonTest, EachTypeHasItsOwnRegistration) {
    Registry* registry = Registry::Instance();
    OtherRegistry* other = OtherRegistry::Instance();
    EXPECT_EQ(other->gameObject()->name(), "OtherRegistry");
    EXPECT_NE(static_cast<void*>(registry->gameObject()), static_cast<void*>(other->gameObject()));
}

TEST_F(SingletonTest, StaticRegistrationIsClearedOnDestroyAndTheNextInstanceIsNew) {
    Registry* first = Registry::Instance();
    // A Ref turns empty when its object dies. Comparing the old and new pointers would prove
    // little, since a new object may get the same address.
    Ref<Registry> firstRef(first);
    Destroy(first->gameObject());
    EXPECT_EQ(Registry::Instance(), first);  // destruction happens at the end of the frame
    engine().Step();
    Registry* second = Registry::Instance();
    EXPECT_FALSE(firstRef);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->awakeCount, 1);
}

// The duplicate rule is the same for both kinds.
template <class T>
class DuplicateTest : public zorez::testing::EngineTest {};
using Kinds = ::testing::Types<Registry, Sound>;
TYPED_TEST_SUITE(DuplicateTest, Kinds);

TYPED_TEST(DuplicateTest, ALaterInstanceDestroysItsOwnObjectOnWakingAndTheFirstStays) {
    TypeParam* first = this->Make("First")->template AddComponent<TypeParam>();
    GameObject* secondObject = this->Make("Second");
    auto* second = secondObject->AddComponent<TypeParam>();
    Ref<GameObject> secondRef(secondObject);
    EXPECT_EQ(TypeParam::Instance(), first);
    // Reading the duplicate is still valid here because its destruction waits for the end of the
    // frame. It was refused before OnAwake could run.
    EXPECT_EQ(second->awakeCount, 0);
    this->engine().Step();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(TypeParam::Instance(), first);
    EXPECT_EQ(first->awakeCount, 1);
}

TEST_F(SingletonTest, StrictInstanceIsEmptyUntilOneWakesAndAgainAfterItIsDestroyed) {
    EXPECT_EQ(Sound::Instance(), nullptr);
    Sound* sound = Make("Sound")->AddComponent<Sound>();
    EXPECT_EQ(Sound::Instance(), sound);
    EXPECT_EQ(sound->awakeCount, 1);
    Destroy(sound->gameObject());
    engine().Step();
    EXPECT_EQ(Sound::Instance(), nullptr);
    // Never searches: an object placed later is only registered when it wakes.
    EXPECT_EQ(scene()->roots().size(), 0u);
}

TEST_F(SingletonTest, StrictInitializeBeforeWakingRegistersOnceAndTheWakeUpDoesNothing) {
    GameObject* object = Make("Sound");
    object->SetActive(false);
    Sound* sound = object->AddComponent<Sound>();
    EXPECT_EQ(Sound::Instance(), nullptr);
    // Registers the component and runs OnAwake although its object is inactive. The later wake-up
    // must then neither run the hook again nor treat the component as a duplicate of itself.
    sound->Initialize();
    EXPECT_EQ(Sound::Instance(), sound);
    EXPECT_EQ(sound->awakeCount, 1);
    object->SetActive(true);
    EXPECT_EQ(sound->awakeCount, 1);
    engine().Step();
    EXPECT_TRUE(IsAlive(object));
}

}  // namespace

namespace {
using namespace engine;

// Asks for the registry while it is being disabled, which during an unload creates a new object in
// a scene that is already going away.
class LateAsker : public ComponentOf<LateAsker> {
protected:
    void OnDisable() override { Registry::Instance(); }
};

TEST_F(SingletonTest, ASingletonCreatedWhileItsSceneUnloadsGoesWithTheScene) {
    Make("Asker")->AddComponent<LateAsker>();
    engine().Step();
    engine().UnloadScene(scene());
    engine().CreateScene("Next", 1);
    engine().StepFrames(2);
    // The late object must not leak into the next scene. The request after this check therefore
    // creates a new one, in the scene that is active now.
    EXPECT_EQ(FindFirstObjectByType<Registry>(), nullptr);
    EXPECT_EQ(Registry::Instance()->gameObject()->scene()->name(), "Next");
}

}  // namespace
