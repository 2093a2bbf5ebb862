#pragma once
// A list of resources a pick-up could give.
#include <vector>

#include "core/resources/ResCount.h"

namespace zorez::resources {

class PickUpData {
public:
    explicit PickUpData(std::vector<ResCount> rewards = {}) : _rewards(std::move(rewards)) {}
    const std::vector<ResCount>& Rewards() const { return _rewards; }

private:
    std::vector<ResCount> _rewards;
};

}  // namespace zorez::resources
