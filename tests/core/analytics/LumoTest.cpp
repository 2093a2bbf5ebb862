/*
 * Checks the components that set the analytics kit up when their object is enabled, and the
 * restarter that switches such objects on one after another. A recording kit in the static
 * DataSender counts the Setup calls, and the captured log shows success, failure and progress.
 * Since the work happens on enable, the tests steer it through SetActive, and deactivate an object
 * first when something must be in place before that.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/analytics/DataSender.h"
#include "core/analytics/LumoInitializerRestarter.h"
#include "core/analytics/LumoSdkInitializer.h"
#include "tests/support/EngineFixture.h"

namespace zorez::analytics {
namespace {

using engine::LogLevel;

class LumoTest : public zorez::testing::EngineTest {
protected:
    LumoTest() { DataSender::SetKit(kit); }
    ~LumoTest() override { DataSender::SetKit(nullptr); }

    // Counts by name, so other kit calls do not disturb the result.
    int Setups() const {
        int count = 0;
        for (const auto& call : kit->Calls()) count += call.name == "Setup" ? 1 : 0;
        return count;
    }

    std::shared_ptr<engine::Pubkit> kit = std::make_shared<engine::Pubkit>();
};

TEST_F(LumoTest, InitializerSetsTheKitUpOnEveryEnable) {
    engine::GameObject* object = Make("Kit");
    int successes = 0;
    // The object is active, so adding the component enables it and runs the first set-up at once.
    // The callback is added after that and hears only the second one, hence 2 set-ups but 1
    // success.
    auto* initializer = object->AddComponent<LumoSdkInitializer>();
    EXPECT_EQ(Setups(), 1);
    initializer->OnSetupSuccess().Add([&] { ++successes; });
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(Setups(), 2);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(log.Count("PubkitCore.Setup() success."), 2);
}

TEST_F(LumoTest, AFailedSetUpIsLoggedAndSkipsTheCallbacks) {
    kit->SetSetupFailure("no network");
    engine::GameObject* object = Make("Kit");
    // Inactive while the callback is added, so the failing set-up is the first one it could have
    // heard.
    object->SetActive(false);
    int successes = 0;
    object->AddComponent<LumoSdkInitializer>()->OnSetupSuccess().Add([&] { ++successes; });
    object->SetActive(true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "PubkitCore.Setup() failed: no network"));
    EXPECT_EQ(successes, 0);

    kit->SetSetupFailure("");
    object->SetActive(false);
    object->SetActive(true);
    // A failing success callback counts as a failed set-up.
    engine::GameObject* other = Make("Other");
    other->SetActive(false);
    other->AddComponent<LumoSdkInitializer>()->OnSetupSuccess().Add([] { throw std::runtime_error("callback broke"); });
    other->SetActive(true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "PubkitCore.Setup() failed: callback broke"));
    // The 1 comes from the first object's second enable; the throwing callback belongs to the
    // other object and adds nothing.
    EXPECT_EQ(successes, 1);
}

TEST_F(LumoTest, RestarterEnablesTheInitializersOneByOne) {
    engine::GameObject* first = Make("First");
    first->AddComponent<LumoSdkInitializer>();
    engine::GameObject* second = Make("Second");
    second->AddComponent<LumoSdkInitializer>();
    // Drops the set-ups made while the two active objects were built, so the counts below belong
    // to the restarter alone.
    kit->ClearCalls();
    engine::GameObject* holder = Make("Restarter");
    holder->SetActive(false);
    auto* restarter = holder->AddComponent<LumoInitializerRestarter>();
    restarter->Initializers() = {engine::Ref<engine::GameObject>(first), engine::Ref<engine::GameObject>(second)};
    restarter->SetRestartDelay(0.5f);
    holder->SetActive(true);
    // Both objects were active before, so the restarter must have switched them off before
    // enabling the first.
    EXPECT_FALSE(first->activeSelf() && second->activeSelf());
    EXPECT_TRUE(first->activeSelf()) << "the first is enabled inside the enable";
    EXPECT_EQ(Setups(), 1);
    // 0.6 s passes the 0.5 s delay once. The finish is logged only after another delay, which the
    // second step of 0.6 s covers.
    engine().StepSeconds(0.6f);
    EXPECT_TRUE(second->activeSelf());
    EXPECT_EQ(Setups(), 2);
    EXPECT_FALSE(log.Contains("Restarter finished."));
    engine().StepSeconds(0.6f);
    EXPECT_EQ(log.Count("Restarter ++."), 2);
    EXPECT_EQ(log.Count("Restarter Start"), 1);
    EXPECT_TRUE(log.Contains("Restarter finished."));
}

TEST_F(LumoTest, DisablingTheRestarterStopsItWhereItIs) {
    engine::GameObject* first = Make("First");
    engine::GameObject* second = Make("Second");
    engine::GameObject* holder = Make("Restarter");
    holder->SetActive(false);
    auto* restarter = holder->AddComponent<LumoInitializerRestarter>();
    restarter->Initializers() = {engine::Ref<engine::GameObject>(first), engine::Ref<engine::GameObject>(second)};
    holder->SetActive(true);
    holder->SetActive(false);
    engine().StepSeconds(1.f);
    EXPECT_TRUE(first->activeSelf());
    // The second object was active before the restarter ran: stopping it midway does not switch
    // the remaining objects back on.
    EXPECT_FALSE(second->activeSelf());
    EXPECT_FALSE(log.Contains("Restarter finished."));
}

}  // namespace
}  // namespace zorez::analytics
