/*
 * Reads the authored currency list into two separate maps, icons and flying-item templates, so a
 * currency may appear in one, both or neither.
 */
#include "core/currencies/CurrencyStaticData.h"

#include <algorithm>

namespace zorez::currencies {

std::shared_ptr<CurrencyStaticData> CurrencyStaticData::FromData(const data::DataReader& reader) {
    auto data = std::make_shared<CurrencyStaticData>();
    std::vector<CurrencyId> seen;
    const data::DataReader list = reader.Field("currencies");
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const data::DataReader entry = list.At(i);
        const CurrencyId id = entry.Enum<CurrencyId>("id");
        // The ids are tracked apart from the maps because an entry with neither icon nor animation
        // leaves no trace there, yet its repeat must still fail.
        if (std::find(seen.begin(), seen.end(), id) != seen.end()) entry.Field("id").Fail("appears twice");
        seen.push_back(id);
        if (entry.Has("icon")) data->_currencyIcons.Set(id, entry.Field("icon").Sprite());
        if (entry.Has("animation")) data->_currencyAnimations.Set(id, entry.Field("animation").Template());
    }
    return data;
}

}  // namespace zorez::currencies
