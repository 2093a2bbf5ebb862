/*
 * Checks how a stack of visible items is divided into parts for a take-over.
 */
#include "production/cashiers/MoneyStorageView.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace zorez::views::cashiers {
namespace {

struct SplitCase {
    int visible;
    int parts;
    std::vector<int> expected;
};

TEST(MoneyStorageViewTest, ATakeOverSplitsTheStackIntoNearlyEqualPartsOfAtLeastOne) {
    const SplitCase cases[] = {
        {10, 4, {3, 3, 2, 2}},
        {11, 10, {2, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {3, 3, {1, 1, 1}},
        {60, 10, {6, 6, 6, 6, 6, 6, 6, 6, 6, 6}},
        {0, 0, {}},
    };
    // For 10 over 4 the base is 2 with 2 left over, and the first two parts take one extra each.
    // The sum check guards against lost items, and 0 over 0 must not divide.
    for (const SplitCase& c : cases) {
        const std::vector<int> parts = MoneyStorageView::SplitParts(c.visible, c.parts);
        EXPECT_EQ(parts, c.expected) << c.visible << " over " << c.parts;
        EXPECT_EQ(std::accumulate(parts.begin(), parts.end(), 0), c.visible);
    }
}

}  // namespace
}  // namespace zorez::views::cashiers
