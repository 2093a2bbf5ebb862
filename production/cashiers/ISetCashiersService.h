#pragma once
// Receives the island's cashiers service after construction.
#include "core/game/ISetService.h"

namespace zorez::production {

class CashiersService;

class ISetCashiersService : public virtual game::ISetService {
public:
    virtual void SetService(CashiersService& service) = 0;
};

}  // namespace zorez::production
