#pragma once
// The places of an island: each place's unlock conditions (possibly none), in
// the data's order, and its Soft price as compact amount text, read once.
#include <memory>
#include <optional>
#include <string>

#include "core/currencies/Price.h"
#include "core/data/DataReader.h"
#include "core/saves/PlaceId.h"
#include "engine/core/OrderedMap.h"
#include "upgrades/features/FeatureConditions.h"

namespace zorez::lockedplaces {

class LockedPlacesStaticData {
public:
    using Conditions = engine::OrderedMap<places::PlaceId, features::FeatureConditions>;

    // "unlockConditions": place name -> list of conditions (each with its "type");
    // "pricesStrings": place name -> compact Soft price. Every listed place has a
    // price above zero, and every priced place is listed.
    static std::shared_ptr<LockedPlacesStaticData> FromData(const data::DataReader& reader);

    Conditions& UnlockConditions() { return _unlockConditions; }
    const Conditions& UnlockConditions() const { return _unlockConditions; }
    engine::OrderedMap<places::PlaceId, std::string>& PricesStrings() { return _pricesStrings; }
    // The prices, parsed on first use; a text the compact reader rejects throws its format error.
    const engine::OrderedMap<places::PlaceId, currencies::Price>& Prices() const;

private:
    Conditions _unlockConditions;
    engine::OrderedMap<places::PlaceId, std::string> _pricesStrings;
    mutable std::optional<engine::OrderedMap<places::PlaceId, currencies::Price>> _prices;
};

}  // namespace zorez::lockedplaces
