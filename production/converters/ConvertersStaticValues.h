#pragma once
// Which place of the island builds each converter, by the converter's product.
#include "core/data/DataReader.h"
#include "core/resources/ResId.h"
#include "upgrades/places/LockedPlaceData.h"

namespace zorez::production {

class ConvertersStaticValues : public lockedplaces::LockedPlaceData<resources::ResId> {
public:
    // "placeToResId": product name -> place name.
    static ConvertersStaticValues FromData(const data::DataReader& reader);
};

}  // namespace zorez::production
