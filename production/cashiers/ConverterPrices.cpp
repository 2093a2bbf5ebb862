/*
 * Looks up a product's converter and copies out its current price; without a converter the output
 * price stays unchanged.
 */
#include "production/cashiers/ConverterPrices.h"

namespace zorez::production {

bool ConverterPrices::TryGetPrice(resources::ResId id, numbers::BigValue& price) const {
    ConverterController* converter = nullptr;
    if (!_convertersService->TryGetConverter(id, converter)) return false;
    price = converter->GetPrice();
    return true;
}

}  // namespace zorez::production
