#pragma once
// The star progression bar with the star that flies into it.
#include "engine/async/Task.h"
#include "engine/core/Vector3.h"

namespace zorez::views::levels {

class IProgressionView {
public:
    virtual ~IProgressionView() = default;
    // Hides the star and shows the bar.
    virtual void Init() = 0;
    virtual void SetProgress(int currentStars, int starsForNextLevel, int level) = 0;
    // Flies the star from the world position into the bar; ends cancelled when the view goes.
    virtual engine::Task<> AnimateStar(engine::Vector3 position) = 0;
};

}  // namespace zorez::views::levels
