/*
 * Fills the id-free change notice and works out its difference.
 */
#include "core/saves/IntChangeSaveDataEvent.h"

namespace zorez::saves {

IntChangeSaveDataEvent<void>::IntChangeSaveDataEvent(std::int32_t newAmount, std::int32_t previousAmount)
    : _newAmount(newAmount), _previousAmount(previousAmount) {}

std::int32_t IntChangeSaveDataEvent<void>::Difference() const {
    // Signed overflow is undefined while unsigned arithmetic wraps: 2147483647 minus -1 comes out
    // as -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(_newAmount) -
                                     static_cast<std::uint32_t>(_previousAmount));
}

}  // namespace zorez::saves
