/*
 * Tells whether a client has received anything by comparing what remains with the order as
 * spawned.
 */
#include "production/clients/ClientData.h"

namespace zorez::production {

bool ClientData::IsOrderStarted() const {
    if (_state.size() != _order.size()) return true;
    for (std::size_t i = 0; i < _state.size(); ++i)
        if (_state[i].Count() != _order[i].Count()) return true;
    return false;
}

}  // namespace zorez::production
