#pragma once
// A client as the lines of shelves and desks hold it: its view and its order.
#include "production/clients/ClientDataController.h"
#include "production/clients/IClientView.h"

namespace zorez::production {

class IClient {
public:
    virtual ~IClient() = default;
    virtual IClientView& View() const = 0;
    virtual production::ClientDataController& ClientDataController() const = 0;
};

}  // namespace zorez::production
