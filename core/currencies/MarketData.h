/*
 * Owns the catalog of 64-bit values and Soft prices per resource. A market service built on it
 * keeps a pointer to the catalog, so this object must outlive it.
 */
#pragma once
// The authored resource market.
#include <cstdint>

#include "core/currencies/SoftMarketCatalog.h"
#include "core/resources/ResId.h"

namespace zorez::currencies {

class MarketData {
public:
    SoftMarketCatalog<resources::ResId, std::int64_t>& MarketCatalog() { return _marketCatalog; }
    const SoftMarketCatalog<resources::ResId, std::int64_t>& MarketCatalog() const { return _marketCatalog; }

private:
    SoftMarketCatalog<resources::ResId, std::int64_t> _marketCatalog;
};

}  // namespace zorez::currencies
