/*
 * Defines the constructor of the id-free base, through which ChangeSaveDataEvent<T> also stores
 * its two amounts.
 */
#include "core/saves/ChangeSaveDataEvent.h"

#include <utility>

namespace zorez::saves {

ChangeSaveDataEvent<void>::ChangeSaveDataEvent(numbers::BigValue newAmount, numbers::BigValue previousAmount)
    : _newAmount(std::move(newAmount)), _previousAmount(std::move(previousAmount)) {}

}  // namespace zorez::saves
