#pragma once
// A client as the lines of storages and desks see it: its view and its order.
#include "production/clients/ClientDataController.h"
#include "production/clients/IClientView.h"

namespace zorez::production {

class ILineClient {
public:
    virtual ~ILineClient() = default;
    virtual IClientView& View() const = 0;
    virtual production::ClientDataController& ClientDataController() const = 0;
};

}  // namespace zorez::production
