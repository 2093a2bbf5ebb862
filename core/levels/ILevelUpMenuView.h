#pragma once
// The star level-up popup.
#include <vector>

#include "core/currencies/Price.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace zorez::views::levels {

class ILevelUpMenuView {
public:
    virtual ~ILevelUpMenuView() = default;
    virtual void SetActive(bool active) = 0;
    virtual void SetLevel(int level) = 0;
    virtual void SetRewards(const std::vector<currencies::Price>& rewards) = 0;
    // Completes at the next press of the close button; cancelled by the token.
    virtual engine::Task<> WaitCloseButton(engine::CancellationToken token) = 0;
};

}  // namespace zorez::views::levels
