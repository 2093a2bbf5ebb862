#pragma once
// Receives the island's currency service after construction.
#include "core/game/ISetService.h"

namespace zorez::currencies {

class CurrencyService;

class ISetCurrencyService : public virtual game::ISetService {
public:
    virtual void SetService(CurrencyService& service) = 0;
};

}  // namespace zorez::currencies
