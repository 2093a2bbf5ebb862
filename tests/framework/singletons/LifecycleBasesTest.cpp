/*
 * Checks when two component base classes call the hooks of their subclasses. One base drops its
 * Disabled hook once the application is quitting; the other also holds back Enabled and Started
 * until the data root reports that it is ready. The probes append each hook to a shared list, and
 * the tests toggle objects, step frames and compare that list. Readiness is a flag that the
 * fixture installs as a global query, so a test decides in which frame it changes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/singletons/DataRoot.h"
#include "framework/singletons/InitializationWaiter.h"
#include "framework/singletons/QuitChecker.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace engine;
using zorez::tools::DataRoot;

using Calls = std::vector<std::string>;

class QuitProbe : public ComponentOf<QuitProbe, zorez::tools::QuitChecker> {
public:
    // Shared so that a test can keep the list and read it after the component, or even the whole
    // engine, has been destroyed.
    std::shared_ptr<Calls> calls = std::make_shared<Calls>();

protected:
    void Disabled() override { calls->push_back("Disabled"); }
};

class WaiterProbe : public ComponentOf<WaiterProbe, zorez::tools::InitializationWaiter> {
public:
    std::shared_ptr<Calls> calls = std::make_shared<Calls>();

protected:
    void Enabled() override { calls->push_back("Enabled"); }
    void Started() override { calls->push_back("Started"); }
    void Disabled() override { calls->push_back("Disabled"); }
};

class LifecycleBasesTest : public zorez::testing::EngineTest {
protected:
    LifecycleBasesTest() {
        // The lambda holds its own reference to the flag, so the global query stays valid whatever
        // happens to the fixture. Members are initialised before this body runs, so the flag
        // already exists.
        DataRoot::SetInitializedQuery([ready = _ready] { return *ready; });
    }
    // The query is global, so it is removed here to keep one test's flag from deciding for the
    // next.
    ~LifecycleBasesTest() override { DataRoot::SetInitializedQuery(nullptr); }
    void SetDataRootReady(bool ready) { *_ready = ready; }

private:
    std::shared_ptr<bool> _ready = std::make_shared<bool>(false);
};

TEST_F(LifecycleBasesTest, QuitCheckerRunsDisabledOnEveryDisableButNotAfterQuit) {
    GameObject* object = Make("Q");
    auto* probe = object->AddComponent<QuitProbe>();
    auto calls = probe->calls;
    // The component has to have started before the quit notice can reach it.
    engine().Step();
    object->SetActive(false);
    object->SetActive(true);
    probe->SetEnabled(false);
    // Turned on again so that the deactivation after the quit would really disable it; otherwise
    // the last check would prove nothing.
    probe->SetEnabled(true);
    EXPECT_EQ(*calls, (Calls{"Disabled", "Disabled"}));
    engine().NotifyApplicationQuit();
    object->SetActive(false);
    EXPECT_EQ(calls->size(), 2u);
}

// Uses a plain TEST because the engine has to be destroyed in the middle of the test, at the
// closing brace of the inner block, with the list read afterwards.
TEST(QuitCheckerShutdown, TheEngineShutdownCountsAsAQuitEvenForAComponentNeverTold) {
    std::shared_ptr<Calls> calls;
    {
        Engine running;
        running.CreateScene("S", 0);
        // Not started yet, so no quit notice would reach it.
        calls = running.CreateGameObject("Q")->AddComponent<QuitProbe>()->calls;
    }
    EXPECT_TRUE(calls->empty());
}

TEST_F(LifecycleBasesTest, WaiterRunsEnabledAndStartedAtOnceWhenTheDataRootExists) {
    SetDataRootReady(true);
    GameObject* object = Make("W");
    auto calls = object->AddComponent<WaiterProbe>()->calls;
    EXPECT_EQ(*calls, (Calls{"Enabled", "Started"}));
    object->SetActive(false);
    object->SetActive(true);
    // Enabled follows every activation, while Started belongs to the first one and is not
    // repeated.
    EXPECT_EQ(*calls, (Calls{"Enabled", "Started", "Disabled", "Enabled"}));
}

TEST_F(LifecycleBasesTest, WaiterWaitsFrameByFrameForTheDataRoot) {
    GameObject* object = Make("W");
    auto calls = object->AddComponent<WaiterProbe>()->calls;
    engine().StepFrames(3);
    EXPECT_TRUE(calls->empty());
    SetDataRootReady(true);
    // Changing the flag calls nothing by itself; the waiter notices it when it asks again in the
    // next frame.
    EXPECT_TRUE(calls->empty());
    engine().Step();
    EXPECT_EQ(*calls, (Calls{"Enabled", "Started"}));
}

TEST_F(LifecycleBasesTest, WaiterDisabledWhileWaitingStopsWaitingAndRunsNoHook) {
    GameObject* object = Make("W");
    auto calls = object->AddComponent<WaiterProbe>()->calls;
    engine().Step();
    object->SetActive(false);
    SetDataRootReady(true);
    engine().StepFrames(2);
    // Disabled is missing as well: it pairs with an Enabled that never ran.
    EXPECT_TRUE(calls->empty());
    object->SetActive(true);
    // Activating again makes a new check, which finds the root ready and runs both hooks without
    // waiting for a frame.
    EXPECT_EQ(*calls, (Calls{"Enabled", "Started"}));
}

TEST_F(LifecycleBasesTest, WaiterRunsNoDisabledAtQuit) {
    SetDataRootReady(true);
    GameObject* object = Make("W");
    auto calls = object->AddComponent<WaiterProbe>()->calls;
    engine().Step();
    engine().NotifyApplicationQuit();
    object->SetActive(false);
    EXPECT_EQ(*calls, (Calls{"Enabled", "Started"}));
}

TEST_F(LifecycleBasesTest, WaiterEventCanBeEnabledRunsStartedOnlyOnce) {
    GameObject* object = Make("W");
    auto* probe = object->AddComponent<WaiterProbe>();
    // The flag is still false here, so a direct call runs the hooks without asking whether the
    // data root is ready.
    probe->EventCanBeEnabled();
    probe->EventCanBeEnabled();
    EXPECT_EQ(*probe->calls, (Calls{"Enabled", "Started", "Enabled"}));
}

}  // namespace
