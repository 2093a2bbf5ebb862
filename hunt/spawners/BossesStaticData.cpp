/*
 * Reads the cooldown of each boss kind into an ordered map, with the default from SpawnData where
 * the field is absent.
 */
#include "hunt/spawners/BossesStaticData.h"

namespace zorez::spawners {

std::shared_ptr<BossesStaticData> BossesStaticData::FromData(const data::DataReader& reader) {
    auto data = std::make_shared<BossesStaticData>();
    reader.Field("spawnData").ForEachEnumField<givers::GiverId>(
        [&data](givers::GiverId id, const data::DataReader& entry) {
            SpawnData spawn;
            spawn._cooldownSeconds = entry.Float("cooldownSeconds", spawn._cooldownSeconds);
            // Zero passes: such a boss is due as soon as it is killed.
            if (spawn._cooldownSeconds < 0.f)
                entry.Field("cooldownSeconds").Fail("must not be negative");
            data->_spawnData.Set(id, spawn);
        });
    return data;
}

}  // namespace zorez::spawners
