/*
 * Reads the places' unlock conditions and prices and checks them against each other, so that
 * loaded data has a price for exactly the places that have conditions. Prices are kept both as
 * their source text and as parsed amounts, and Prices() hands out the parsed map.
 */
#include "upgrades/places/LockedPlacesStaticData.h"

#include <exception>

namespace zorez::lockedplaces {

std::shared_ptr<LockedPlacesStaticData> LockedPlacesStaticData::FromData(const data::DataReader& reader) {
    auto data = std::make_shared<LockedPlacesStaticData>();
    reader.Field("unlockConditions").ForEachEnumField<places::PlaceId>(
        [&](places::PlaceId id, const data::DataReader& list) {
            data->_unlockConditions.Set(id, list.List([](const data::DataReader& condition) {
                return condition.Polymorphic<features::FeatureCondition>();
            }));
        });
    // Collected in a local and stored in _prices only after the checks below.
    engine::OrderedMap<places::PlaceId, currencies::Price> prices;
    const data::DataReader texts = reader.Field("pricesStrings");
    texts.ForEachEnumField<places::PlaceId>([&](places::PlaceId id, const data::DataReader& text) {
        data->_pricesStrings.Set(id, text.String());
        numbers::BigValue amount;
        try {
            amount = numbers::BigValue::FromCompact(text.String());
        } catch (const std::exception& error) {
            // Reports a parse error through the price's own reader, as the two checks below do.
            text.Fail(error.what());
        }
        if (amount <= numbers::BigValue(0)) text.Fail("must be above zero");
        // Needs the conditions to be read already, which is why they come first.
        if (!data->_unlockConditions.Contains(id)) text.Fail("is not listed in unlockConditions");
        prices.Set(id, currencies::Price(currencies::CurrencyId::Soft, amount));
    });
    // The reverse check: a place with conditions but no price is rejected as well.
    for (const places::PlaceId id : data->_unlockConditions.Keys())
        if (!prices.Contains(id)) texts.Fail("has no price for " + places::ToString(id));
    data->_prices = std::move(prices);
    return data;
}

const engine::OrderedMap<places::PlaceId, currencies::Price>& LockedPlacesStaticData::Prices() const {
    // FromData has already filled this; the texts are parsed here only while _prices is empty, and
    // the result is kept for later calls.
    if (_prices) return *_prices;
    engine::OrderedMap<places::PlaceId, currencies::Price> prices;
    for (const auto& [id, text] : _pricesStrings)
        prices.Set(id, currencies::Price(currencies::CurrencyId::Soft, numbers::BigValue::FromCompact(text)));
    _prices = std::move(prices);
    return *_prices;
}

}  // namespace zorez::lockedplaces
