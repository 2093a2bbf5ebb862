#pragma once
// The island's storages and the places they are built on.
#include <memory>

#include "core/data/DataReader.h"
#include "core/resources/ResId.h"
#include "upgrades/places/LockedPlaceData.h"

namespace zorez::production {

class StorageStaticData : public lockedplaces::LockedPlaceData<resources::ResId> {
public:
    // { "placeToResId": { "Converted_1": "Storage1", ... } }: a resource once, a place once.
    static std::shared_ptr<StorageStaticData> FromData(const data::DataReader& reader);
};

}  // namespace zorez::production
