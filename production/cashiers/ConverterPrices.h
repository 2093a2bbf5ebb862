/*
 * Adapts the converters service to the narrow interface the desks use, so they need not know the
 * converters themselves. Each call is forwarded at once and nothing is cached, so a price reflects
 * the converter's state at the moment of asking.
 */
#pragma once
// The desks' prices from the island's converters.
#include "production/cashiers/IConverterPrices.h"
#include "production/converters/ConvertersService.h"

namespace zorez::production {

class ConverterPrices : public IConverterPrices {
public:
    // The converters service outlives this.
    explicit ConverterPrices(ConvertersService& convertersService) : _convertersService(&convertersService) {}

    bool TryGetPrice(resources::ResId id, numbers::BigValue& price) const override;
    std::vector<resources::ResId> ConverterIds() const override { return _convertersService->ConverterIds(); }
    void SetPriceMultiplier(float multiplier) override { _convertersService->SetPriceMultiplier(multiplier); }

private:
    ConvertersService* _convertersService;
};

}  // namespace zorez::production
