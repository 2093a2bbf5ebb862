#pragma once
// What the desks need of the island's converters: the price of one product,
// the products made, and the sale factor shown on the converters' price panels.
#include <vector>

#include "core/resources/ResId.h"
#include "framework/numbers/BigValue.h"

namespace zorez::production {

class IConverterPrices {
public:
    virtual ~IConverterPrices() = default;
    // False when no converter makes the product.
    virtual bool TryGetPrice(resources::ResId id, numbers::BigValue& price) const = 0;
    virtual std::vector<resources::ResId> ConverterIds() const = 0;
    virtual void SetPriceMultiplier(float multiplier) = 0;
};

}  // namespace zorez::production
