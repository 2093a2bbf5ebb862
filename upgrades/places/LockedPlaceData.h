#pragma once
// Editor data mapping a resource id to the place whose building handles it.
#include "core/saves/PlaceId.h"
#include "engine/core/OrderedMap.h"

namespace zorez::lockedplaces {

template <class T>
class LockedPlaceData {
public:
    engine::OrderedMap<T, places::PlaceId>& PlaceToResId() { return _placeToResId; }

    bool TryGetPlaceIdByResId(T resId, places::PlaceId& placeId) const {
        const places::PlaceId* found = _placeToResId.Find(resId);
        if (found == nullptr) return false;
        placeId = *found;
        return true;
    }

    // The first resource, in the data's order, of the place; 0 and false when none.
    bool TryGetResIdByPlaceId(places::PlaceId placeId, T& resId) const {
        for (const auto& [res, place] : _placeToResId)
            if (place == placeId) {
                resId = res;
                return true;
            }
        resId = T{};
        return false;
    }

private:
    engine::OrderedMap<T, places::PlaceId> _placeToResId;
};

}  // namespace zorez::lockedplaces
