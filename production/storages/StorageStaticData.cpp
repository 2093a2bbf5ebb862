/*
 * Builds the table of resources and their places from authored data, refusing a place given twice
 * so that each place leads back to one resource.
 */
#include "production/storages/StorageStaticData.h"

#include "core/saves/PlaceId.h"

namespace zorez::production {

std::shared_ptr<StorageStaticData> StorageStaticData::FromData(const data::DataReader& reader) {
    auto data = std::make_shared<StorageStaticData>();
    reader.Field("placeToResId").ForEachEnumField<resources::ResId>(
        [&data](resources::ResId id, const data::DataReader& place) {
            const auto placeId = place.Enum<places::PlaceId>();
            resources::ResId other{};
            // Checked before the entry is stored, since afterwards the entry would find itself.
            if (data->TryGetResIdByPlaceId(placeId, other))
                place.Fail("the place " + places::ToString(placeId) + " already holds " + resources::ToString(other));
            data->PlaceToResId().Set(id, placeId);
        });
    return data;
}

}  // namespace zorez::production
