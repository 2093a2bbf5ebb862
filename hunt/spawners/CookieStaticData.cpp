/*
 * Builds the cookie spawner's settings field by field, checking the range of each number right
 * after it is read.
 */
#include "hunt/spawners/CookieStaticData.h"

namespace zorez::spawners {

std::shared_ptr<CookieStaticData> CookieStaticData::FromData(const data::DataReader& reader) {
    auto data = std::make_shared<CookieStaticData>();
    // The member's own initial value is the fallback, so the defaults stay in one place.
    data->_maxCount = reader.Int("maxCount", data->_maxCount);
    if (data->_maxCount < 1)
        reader.Field("maxCount").Fail("must be 1 or more");
    data->_maxVisibleCount = reader.Int("maxVisibleCount", data->_maxVisibleCount);
    if (data->_maxVisibleCount < 1)
        reader.Field("maxVisibleCount").Fail("must be 1 or more");
    data->_cooldownMinutes = reader.Float("cooldownMinutes", data->_cooldownMinutes);
    if (data->_cooldownMinutes < 0.f)
        reader.Field("cooldownMinutes").Fail("must not be negative");
    data->_spawnInterval = reader.Float("spawnInterval", data->_spawnInterval);
    // Zero is refused here, though allowed for the cooldown, because the spawn loop relies on this
    // pause between attempts.
    if (data->_spawnInterval <= 0.f)
        reader.Field("spawnInterval").Fail("must be above 0");
    data->_giverId = reader.Enum<givers::GiverId>("giverId");
    return data;
}

}  // namespace zorez::spawners
