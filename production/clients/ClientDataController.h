#pragma once
// Hands items over against a client's order, line by line.
#include <memory>

#include "core/resources/ResId.h"
#include "engine/core/Event.h"
#include "production/clients/ClientData.h"

namespace zorez::production {

class ClientDataController {
public:
    engine::Event<ClientDataController&> EventOrderFinished;
    engine::Event<ClientDataController&> EventOrderChanged;

    explicit ClientDataController(std::shared_ptr<ClientData> clientData) : _clientData(std::move(clientData)) {}

    ClientData& Data() const { return *_clientData; }
    const std::shared_ptr<ClientData>& DataPtr() const { return _clientData; }
    const std::vector<resources::ResCount>& Order() const { return _clientData->Order(); }

    // True when the order has no line for the id or nothing is left to take;
    // line is the first line of the id, or none.
    bool IsFinished(resources::ResId resId, resources::ResCount*& line) const;
    bool IsFinished(resources::ResId resId) const;
    // Takes up to count items for the line of the id; gives how many were taken.
    int RemoveFromOrder(int count, resources::ResId resId);

private:
    std::shared_ptr<ClientData> _clientData;
};

}  // namespace zorez::production
