/*
 * Turns the authored giver data into a GiversStaticData. FromData reads the kinds first, because
 * the list of generated kinds is checked against them, and then the optional parts. ReadGiverData
 * builds one kind's data and serves both the entries and the default, calling ReadAttackData when
 * there is an attack block. Range checks report on the field at fault.
 */
#include "hunt/givers/GiversStaticData.h"

#include <algorithm>

#include "hunt/views/givers/UnitGiverView.h"

namespace zorez::givers {

namespace {

float NonNegative(const data::DataReader& reader, std::string_view key, float fallback) {
    const float value = reader.Float(key, fallback);
    if (value < 0.f)
        reader.Field(key).Fail("must not be negative");
    return value;
}

// The fallbacks are the struct's own initial values, so an omitted key leaves that member at its
// default.
AttackData ReadAttackData(const data::DataReader& reader) {
    AttackData attack;
    attack._seeRange = NonNegative(reader, "seeRange", attack._seeRange);
    attack._attackRange = NonNegative(reader, "attackRange", attack._attackRange);
    attack._damageRange = NonNegative(reader, "damageRange", attack._damageRange);
    attack._damage = reader.Int("damage", attack._damage);
    attack._attackDelay = NonNegative(reader, "attackDelay", attack._attackDelay);
    attack._rotationSpeed = NonNegative(reader, "rotationSpeed", attack._rotationSpeed);
    attack._cooldown = NonNegative(reader, "cooldown", attack._cooldown);
    attack._attackAngle = NonNegative(reader, "attackAngle", attack._attackAngle);
    attack._damageAngle = NonNegative(reader, "damageAngle", attack._damageAngle);
    attack._attackChance = reader.Float("attackChance", attack._attackChance);
    // Both ends are allowed: 0 and 1 pass, 1.2 fails.
    if (attack._attackChance < 0.f || attack._attackChance > 1.f)
        reader.Field("attackChance").Fail("must be from 0 to 1");
    return attack;
}

GiverData ReadGiverData(const data::DataReader& reader) {
    GiverData giver;
    giver._pickUpId =
        reader.List("pickUpId", [](const data::DataReader& id) { return id.Enum<resources::PickUpId>(); });
    // maxCount and health are read without a fallback, unlike the speeds, which default to 0. A
    // maximum of 0 is accepted, while health starts at 1.
    giver._maxCount = reader.Int("maxCount");
    if (giver._maxCount < 0)
        reader.Field("maxCount").Fail("must not be negative");
    giver._speed = NonNegative(reader, "speed", 0.f);
    giver._runSpeed = NonNegative(reader, "runSpeed", 0.f);
    giver._health = reader.Int("health");
    if (giver._health < 1)
        reader.Field("health").Fail("must be 1 or more");
    if (reader.Has("attackData"))
        giver._attackData = ReadAttackData(reader.Field("attackData"));
    const data::DataReader view = reader.Field("view");
    giver._view = view.Template();
    // Tested on the template itself, so a wrong view is reported while the data is read and not
    // when a giver is made from it.
    if (giver._view->GetComponent<views::givers::UnitGiverView>() == nullptr)
        view.Fail("the object carries no UnitGiverView");
    if (reader.Has("stateMachineProvider"))
        giver._stateMachineProvider = reader.Polymorphic<BaseStateMachineProvider>("stateMachineProvider");
    return giver;
}

}  // namespace

std::shared_ptr<GiversStaticData> GiversStaticData::FromData(const data::DataReader& reader) {
    auto data = std::make_shared<GiversStaticData>();
    const data::DataReader kinds = reader.Field("data");
    for (std::size_t i = 0; i < kinds.Size(); ++i) {
        const data::DataReader entry = kinds.At(i);
        const GiverId id = entry.Enum<GiverId>("id");
        // Tested before the rest of the entry is read, so a repeated kind is reported at its
        // second id.
        if (data->_data.Contains(id))
            entry.Field("id").Fail("appears twice");
        data->_data.Set(id, ReadGiverData(entry));
    }
    if (reader.Has("generateIds")) {
        const data::DataReader ids = reader.Field("generateIds");
        for (std::size_t i = 0; i < ids.Size(); ++i) {
            const GiverId id = ids.At(i).Enum<GiverId>();
            // Default data is not enough here: a generated kind needs its own entry, although
            // GetGiverData would fall back to the default for it.
            if (!data->_data.Contains(id))
                ids.At(i).Fail("'" + ToString(id) + "' has no entry in \"data\"");
            data->_generateIds.push_back(id);
        }
    }
    if (reader.Has("giverByResource"))
        reader.Field("giverByResource")
            .ForEachEnumField<resources::ResId>([&](resources::ResId res, const data::DataReader& kind) {
                data->_giverByResource.Set(res, kind.Enum<GiverId>());
            });
    // Held to the same rules as an entry, so its maxCount, health and view are checked too.
    if (reader.Has("defaultGiverData"))
        data->_defaultGiverData =
            std::make_shared<GiverData>(ReadGiverData(reader.Field("defaultGiverData")));
    data->_generationInterval = reader.Float("generationInterval", data->_generationInterval);
    // Zero is refused as well as negative values; without the key the initial 3 seconds stay.
    if (data->_generationInterval <= 0.f)
        reader.Field("generationInterval").Fail("must be above 0");
    return data;
}

}  // namespace zorez::givers
