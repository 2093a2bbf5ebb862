#include "upgrades/places/LockedPlacesStaticData.h"

namespace zorez::lockedplaces {

const engine::OrderedMap<places::PlaceId, currencies::Price>& LockedPlacesStaticData::Prices() const {
    if (_prices) return *_prices;
    engine::OrderedMap<places::PlaceId, currencies::Price> prices;
    for (const auto& [id, text] : _pricesStrings)
        prices.Set(id, currencies::Price(currencies::CurrencyId::Soft, numbers::BigValue::FromCompact(text)));
    _prices = std::move(prices);
    return *_prices;
}

}  // namespace zorez::lockedplaces
