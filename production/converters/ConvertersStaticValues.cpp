/*
 * Reads the map from product to place, turning each field's key into a product id and its value
 * into a place id.
 */
#include "production/converters/ConvertersStaticValues.h"

namespace zorez::production {

ConvertersStaticValues ConvertersStaticValues::FromData(const data::DataReader& reader) {
    ConvertersStaticValues values;
    reader.Field("placeToResId").ForEachEnumField<resources::ResId>(
        [&](resources::ResId id, const data::DataReader& place) {
            values.PlaceToResId().Set(id, place.Enum<places::PlaceId>());
        });
    return values;
}

}  // namespace zorez::production
