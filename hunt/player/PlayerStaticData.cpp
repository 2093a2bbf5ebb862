/*
 * Reads the player's balance data into one object and checks it on the way in, so that the upgrade
 * code can index tables and the sequence without checks of its own. Grade tables, the upgrade
 * sequence, the weapon settings and the pick-up range are required. Base values and icons are
 * optional, and their getters supply a fallback.
 */
#include "hunt/player/PlayerStaticData.h"

namespace zorez::player {
namespace {

// FromData checks the tables against this list, so a new parameter has to be added here for a
// missing table to be noticed.
constexpr PlayerParameterId kAllParameters[] = {PlayerParameterId::Hp, PlayerParameterId::Speed,
                                               PlayerParameterId::BagSize, PlayerParameterId::Damage};

grades::LevelDataList<int> ReadTable(const data::DataReader& reader) {
    grades::LevelDataList<int> table;
    const std::size_t size = reader.Size();
    // The failure is reported on the reader of the faulty part, here the table and below the row's
    // price field, so that the message can point at the place in the data.
    if (size == 0) reader.Fail("must not be empty");
    for (std::size_t i = 0; i < size; ++i) {
        const data::DataReader row = reader.At(i);
        numbers::BigValue price = row.Amount("price");
        if (price <= numbers::BigValue(0)) row.Field("price").Fail("must be above zero");
        // Rows are added in the order of the data, which makes that order the order of the
        // upgrades.
        table.AddLevelData(grades::GradeData<int>(std::move(price), row.Int("reward")));
    }
    return table;
}

weapons::WeaponSettings ReadWeapon(const data::DataReader& reader) {
    weapons::WeaponSettings settings;
    settings.SeeRange = reader.Float("seeRange");
    settings.AttackRange = reader.Float("attackRange");
    settings.Damage = reader.Int("damage");
    settings.DamageAngle = reader.Float("damageAngle");
    settings.AttackCooldown = reader.Float("attackCooldown");
    if (settings.AttackCooldown <= 0.f) reader.Field("attackCooldown").Fail("must be above zero");
    return settings;
}

}  // namespace

std::shared_ptr<PlayerStaticData> PlayerStaticData::FromData(const data::DataReader& reader) {
    auto data = std::make_shared<PlayerStaticData>();
    reader.Field("gradeParameters").ForEachEnumField<PlayerParameterId>(
        [&data](PlayerParameterId id, const data::DataReader& table) { data->_gradeParameters.Set(id, ReadTable(table)); });
    // PlayerGradesController computes all four parameters at construction through their services,
    // so a parameter without a table has to be refused here.
    for (PlayerParameterId id : kAllParameters)
        if (!data->_gradeParameters.Find(id)) reader.Field("gradeParameters").Fail("has no table for " + ToString(id));
    if (reader.Has("baseParameters"))
        reader.Field("baseParameters").ForEachEnumField<PlayerParameterId>(
            [&data](PlayerParameterId id, const data::DataReader& value) { data->_baseParameters.Set(id, value.Int()); });
    if (reader.Has("parameterIcons"))
        reader.Field("parameterIcons").ForEachEnumField<PlayerParameterId>(
            [&data](PlayerParameterId id, const data::DataReader& icon) { data->_parameterIcons.Set(id, icon.Sprite()); });
    // An empty sequence would leave CurrentParameterId with no entry to return, even as the last
    // one.
    data->_parametersByLevel = reader.NonEmptyList(
        "parametersByLevel", [](const data::DataReader& id) { return id.Enum<PlayerParameterId>(); });
    data->_weaponSettings = ReadWeapon(reader.Field("weaponSettings"));
    data->_pickUpTakeRange = reader.Float("pickUpTakeRange");
    return data;
}

int PlayerStaticData::GetBaseParameter(PlayerParameterId id) const {
    const int* value = _baseParameters.Find(id);
    // A parameter without a base value starts from 0 and consists of its upgrades alone.
    return value ? *value : 0;
}

engine::SpritePtr PlayerStaticData::GetParameterIcon(PlayerParameterId id) const {
    const engine::SpritePtr* icon = _parameterIcons.Find(id);
    return icon ? *icon : nullptr;
}

}  // namespace zorez::player
