#pragma once
// A client's order: the lines as spawned, and per line how many items the
// client still wants.
#include <vector>

#include "core/resources/ResCount.h"

namespace zorez::production {

class ClientData {
public:
    explicit ClientData(std::vector<resources::ResCount> order) : _order(order), _state(std::move(order)) {}

    const std::vector<resources::ResCount>& Order() const { return _order; }
    std::vector<resources::ResCount>& State() { return _state; }
    const std::vector<resources::ResCount>& State() const { return _state; }
    // True once any item of any line has been handed over.
    bool IsOrderStarted() const;

private:
    std::vector<resources::ResCount> _order;
    std::vector<resources::ResCount> _state;
};

}  // namespace zorez::production
