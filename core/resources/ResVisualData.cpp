/*
 * Reads the authored resource looks into one map per kind of look. Only fields present in an entry
 * are stored, which leaves the getters to supply their fallbacks for the rest.
 */
#include "core/resources/ResVisualData.h"

#include <algorithm>

namespace zorez::resources {

std::shared_ptr<ResVisualData> ResVisualData::FromData(const data::DataReader& reader) {
    auto data = std::make_shared<ResVisualData>();
    // The member's initial 10 stands in for a left-out field and so passes the check below.
    data->_animMaxCount = reader.Int("animMaxCount", data->_animMaxCount);
    if (data->_animMaxCount < 1) reader.Field("animMaxCount").Fail("must be 1 or more");
    // Kept apart from the maps because an entry with only an id is stored in none of them, yet
    // still counts as a first appearance.
    std::vector<ResId> seen;
    const data::DataReader list = reader.Field("resources");
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const data::DataReader entry = list.At(i);
        const ResId id = entry.Enum<ResId>("id");
        if (std::find(seen.begin(), seen.end(), id) != seen.end()) entry.Field("id").Fail("appears twice");
        seen.push_back(id);
        if (entry.Has("icon")) data->_currencyIcons.Set(id, entry.Field("icon").Sprite());
        if (entry.Has("template")) data->_resources.Set(id, entry.Field("template").Template());
        if (entry.Has("animation")) data->_resourceAnimations.Set(id, entry.Field("animation").Template());
        if (entry.Has("color")) data->_resColors.Set(id, entry.Field("color").Color());
        if (entry.Has("nameKey")) data->_resNameKeys.Set(id, entry.String("nameKey"));
    }
    return data;
}

}  // namespace zorez::resources
