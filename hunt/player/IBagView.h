#pragma once
// The bag model on a character's back: where items flying to the bag land, and
// how full it shows.
#include <cstdint>

namespace engine {
class Transform;
}

namespace zorez::views::player {

class IBagView {
public:
    virtual ~IBagView() = default;
    virtual engine::Transform* Transform() const = 0;
    virtual void SetSize(std::int32_t currentSize, std::int32_t maxSize) = 0;
};

}  // namespace zorez::views::player
