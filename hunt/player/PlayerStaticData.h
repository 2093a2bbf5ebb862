#pragma once
// The player's authored data: each upgradable parameter's level table and
// base value, their icons, the upgrade sequence, the saw's settings and the
// pick-up range. Every parameter has a table and the sequence is not empty;
// the reader refuses a file without them.
#include <memory>
#include <vector>

#include "core/data/DataReader.h"
#include "core/grades/LevelDataList.h"
#include "core/saves/PlayerParameterId.h"
#include "engine/core/OrderedMap.h"
#include "engine/render/Sprite.h"
#include "hunt/weapons/WeaponSettings.h"

namespace zorez::player {

class PlayerStaticData {
public:
    static std::shared_ptr<PlayerStaticData> FromData(const data::DataReader& reader);

    // The parameters with a table, in the file's order.
    std::vector<PlayerParameterId> Parameters() const { return _gradeParameters.Keys(); }
    // None for a parameter without a table.
    const grades::LevelDataList<int>* GetGradeParameters(PlayerParameterId id) const {
        return _gradeParameters.Find(id);
    }
    // 0 when missing.
    int GetBaseParameter(PlayerParameterId id) const;
    engine::SpritePtr GetParameterIcon(PlayerParameterId id) const;
    const std::vector<PlayerParameterId>& ParametersByLevel() const { return _parametersByLevel; }
    int MaxLevel() const { return static_cast<int>(_parametersByLevel.size()); }
    const weapons::WeaponSettings& WeaponSettings() const { return _weaponSettings; }
    float PickUpTakeRange() const { return _pickUpTakeRange; }

private:
    engine::OrderedMap<PlayerParameterId, grades::LevelDataList<int>> _gradeParameters;
    engine::OrderedMap<PlayerParameterId, int> _baseParameters;
    engine::OrderedMap<PlayerParameterId, engine::SpritePtr> _parameterIcons;
    std::vector<PlayerParameterId> _parametersByLevel;
    weapons::WeaponSettings _weaponSettings;
    float _pickUpTakeRange = 0.f;
};

}  // namespace zorez::player
