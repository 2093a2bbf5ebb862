/*
 * Checks when a BagSizeController passes the fill and size of a bag on to its view, using a view
 * that stores the pairs it receives.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "hunt/player/BagSizeController.h"

namespace zorez::player {
namespace {

class RecordingBagView final : public views::player::IBagView {
public:
    engine::Transform* Transform() const override { return nullptr; }
    void SetSize(std::int32_t currentSize, std::int32_t maxSize) override { sizes.emplace_back(currentSize, maxSize); }

    std::vector<std::pair<int, int>> sizes;
};

TEST(BagSizeControllerTest, ShowsTheFillAfterEveryChangeOfTheBag) {
    resources::ResSave save;
    resources::ResReceiver bag(save);
    RecordingBagView view;
    BagSizeController controller(bag, view);
    EXPECT_TRUE(view.sizes.empty()) << "nothing is shown at construction";

    bag.SetSize(10);
    EXPECT_TRUE(view.sizes.empty()) << "a size change alone shows nothing";
    bag.Put(resources::ResId::Res_1, 3);
    bag.SetSize(3);
    // Taking zero of a resource the bag does not hold still counts as a change. It is what shows
    // the new size 3, so the second pair is 3 of 3.
    bag.Get(resources::ResId::Res_2, 0);
    EXPECT_EQ(view.sizes, (std::vector<std::pair<int, int>>{{3, 10}, {3, 3}}));

    controller.Dispose();
    // With the controller disposed the bag may still change, but the view hears nothing.
    bag.Put(resources::ResId::Res_1, 1);
    EXPECT_EQ(view.sizes.size(), 2u);
    EXPECT_EQ(&controller.PlayerBag(), &bag);
}

}  // namespace
}  // namespace zorez::player
