#pragma once
// The resource market: a level per resource, with 64-bit values.
#include <cstdint>

#include "core/currencies/AbstractMarketService.h"
#include "core/currencies/MarketSave.h"
#include "core/resources/ResId.h"

namespace zorez::currencies {

class MarketService : public AbstractMarketService<resources::ResId, std::int64_t> {
public:
    MarketService(MarketSave& marketSave, const SoftMarketCatalog<resources::ResId, std::int64_t>& marketData,
                  CurrencyService& currencyService)
        : AbstractMarketService(marketSave, marketData, currencyService) {}
};

}  // namespace zorez::currencies
