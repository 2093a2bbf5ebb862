/*
 * Defines the constructor of the id-free base, to which BigValueChangeSaveDataEvent<T> hands both
 * amounts by move before storing its own id.
 */
#include "core/saves/BigValueChangeSaveDataEvent.h"

#include <utility>

namespace zorez::saves {

BigValueChangeSaveDataEvent<void>::BigValueChangeSaveDataEvent(numbers::BigValue newAmount,
                                                               numbers::BigValue previousAmount)
    : _newAmount(std::move(newAmount)), _previousAmount(std::move(previousAmount)) {}

}  // namespace zorez::saves
