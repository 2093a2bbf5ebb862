/*
 * Reads the capacity table from authored data and checks that each level gives a capacity of at
 * least 1, reporting a bad row at its own reward field.
 */
#include "production/miners/MinersStorageStaticData.h"

namespace zorez::production {

MinersStorageStaticData MinersStorageStaticData::FromData(const data::DataReader& reader) {
    const data::DataReader table = reader.Field("maxCapacityByLevel");
    auto levels = grades::MultiCurrencyLevelDataList<int>::FromData(table);
    for (std::size_t i = 0; i < levels.Rows().size(); ++i)
        if (levels.Rows()[i].Reward < 1) table.At(i).Field("reward").Fail("must be 1 or more");
    return MinersStorageStaticData(std::move(levels));
}

}  // namespace zorez::production
