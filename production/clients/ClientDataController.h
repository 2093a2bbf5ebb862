#pragma once
// What the shelves and desks read and change of a client's order.
#include <memory>

#include "core/resources/ResId.h"
#include "engine/core/Event.h"
#include "production/clients/ClientData.h"

namespace zorez::production {

class ClientDataController {
public:
    engine::Event<ClientDataController&> EventOrderFinished;
    engine::Event<ClientDataController&> EventOrderChanged;

    explicit ClientDataController(std::shared_ptr<production::ClientData> clientData)
        : _clientData(std::move(clientData)) {}
    ClientDataController(const ClientDataController&) = delete;
    ClientDataController& operator=(const ClientDataController&) = delete;

    production::ClientData& ClientData() const { return *_clientData; }
    const std::shared_ptr<production::ClientData>& ClientDataPtr() const { return _clientData; }
    const std::vector<resources::ResCount>& Order() const { return _clientData->Order(); }

    // True when the order has no line of the id or nothing left to take of it;
    // `line` is the first line of the id, or none.
    bool IsFinished(resources::ResId resId, resources::ResCount** line = nullptr) const;
    // Hands over at most `count` of the id; the number taken.
    int RemoveFromOrder(int count, resources::ResId resId);

private:
    std::shared_ptr<production::ClientData> _clientData;
};

}  // namespace zorez::production
