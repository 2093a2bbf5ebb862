/*
 * Checks how a client's order is worked off line by line and which events that raises.
 * RemoveFromOrder returns the amount really taken, while the order as spawned stays unchanged
 * beside the running state. Both events go into one list, so their relative order is tested too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "production/clients/ClientDataController.h"

namespace zorez::production {
namespace {

using resources::ResCount;
using resources::ResId;

class ClientOrderTest : public ::testing::Test {
protected:
    // The handlers just store this, and events fire from later calls, so it is fine that the list
    // is declared after the order.
    ClientOrderTest() {
        order.EventOrderChanged.Add([this](ClientDataController&) { events.push_back("changed"); });
        order.EventOrderFinished.Add([this](ClientDataController&) { events.push_back("finished"); });
    }
    ClientDataController order{std::make_shared<ClientData>(
        std::vector<ResCount>{ResCount(ResId::Converted_1, 3), ResCount(ResId::Converted_2, 2)})};
    std::vector<std::string> events;
};

TEST_F(ClientOrderTest, ALineHandsOverAtMostWhatItStillWantsAndFinishesOnce) {
    EXPECT_FALSE(order.Data().IsOrderStarted());
    // Ten are offered but three are wanted, so three are taken and the line closes in one call,
    // with "changed" ahead of "finished".
    EXPECT_EQ(order.RemoveFromOrder(10, ResId::Converted_1), 3);
    EXPECT_EQ(events, (std::vector<std::string>{"changed", "finished"}));
    EXPECT_TRUE(order.Data().IsOrderStarted());
    EXPECT_EQ(order.RemoveFromOrder(10, ResId::Converted_1), 0);
    EXPECT_EQ(events.size(), 2u) << "a finished line raises nothing";
    EXPECT_EQ(order.Order()[0].Count(), 3) << "the order as spawned stays";
}

TEST_F(ClientOrderTest, ALineStaysOpenUntilItReachesZero) {
    EXPECT_EQ(order.RemoveFromOrder(1, ResId::Converted_2), 1);
    EXPECT_FALSE(order.IsFinished(ResId::Converted_2));
    EXPECT_EQ(events, std::vector<std::string>{"changed"});
    EXPECT_TRUE(order.Data().IsOrderStarted());
    EXPECT_EQ(order.RemoveFromOrder(1, ResId::Converted_2), 1);
    EXPECT_TRUE(order.IsFinished(ResId::Converted_2));
    EXPECT_TRUE(order.IsFinished(ResId::Res_4)) << "an id the order lacks is finished";
    // The pointer starts at a real line, so the null check below proves that the call itself
    // cleared it.
    resources::ResCount* line = &order.Data().State()[0];
    EXPECT_TRUE(order.IsFinished(ResId::Res_4, line));
    EXPECT_EQ(line, nullptr);
}

}  // namespace
}  // namespace zorez::production
