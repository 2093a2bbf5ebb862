#include "production/clients/ClientDataController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorez::production {
namespace {

using resources::ResCount;
using resources::ResId;

class ClientDataControllerTest : public ::testing::Test {
protected:
    ClientDataControllerTest() {
        controller.EventOrderChanged.Add([this](ClientDataController&) { events.push_back("changed"); });
        controller.EventOrderFinished.Add([this](ClientDataController&) { events.push_back("finished"); });
    }
    ClientDataController controller{std::make_shared<ClientData>(
        std::vector<ResCount>{ResCount(ResId::Converted_1, 3), ResCount(ResId::Converted_2, 2)})};
    std::vector<std::string> events;
};

TEST_F(ClientDataControllerTest, ALineIsTakenUpToWhatItStillWants) {
    EXPECT_FALSE(controller.ClientData().IsOrderStarted());
    EXPECT_EQ(controller.RemoveFromOrder(10, ResId::Converted_1), 3);
    EXPECT_EQ(events, (std::vector<std::string>{"changed", "finished"}));
    EXPECT_TRUE(controller.ClientData().IsOrderStarted());
    events.clear();
    EXPECT_EQ(controller.RemoveFromOrder(10, ResId::Converted_1), 0);
    EXPECT_TRUE(events.empty()) << "a finished line raises nothing";
    EXPECT_EQ(controller.Order()[0].Count(), 3) << "the order as spawned never changes";
}

TEST_F(ClientDataControllerTest, APartLeavesTheLineOpen) {
    EXPECT_EQ(controller.RemoveFromOrder(1, ResId::Converted_2), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"changed"}));
    EXPECT_FALSE(controller.IsFinished(ResId::Converted_2));
    EXPECT_EQ(controller.RemoveFromOrder(1, ResId::Converted_2), 1);
    EXPECT_TRUE(controller.IsFinished(ResId::Converted_2));
}

TEST_F(ClientDataControllerTest, AnIdOutsideTheOrderIsFinished) {
    ResCount unused;
    ResCount* line = &unused;
    EXPECT_TRUE(controller.IsFinished(ResId::Converted_3, &line));
    EXPECT_EQ(line, nullptr);
    EXPECT_EQ(controller.RemoveFromOrder(5, ResId::Converted_3), 0);
}

}  // namespace
}  // namespace zorez::production
