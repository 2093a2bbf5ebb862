#pragma once
// The saved state of one converter: three grade levels, the loaded inputs and
// waiting products, and the UTC time of the last conversion ("yyyyMMddHHmmss").
#include <cstdint>
#include <memory>
#include <string>

#include <cereal/cereal.hpp>
#include <cereal/types/string.hpp>

#include "core/saves/LevelSave.h"

namespace zorez::saves {

class ConverterSave {
public:
    std::shared_ptr<LevelSave> DurationLevel = LevelSave::New();
    std::shared_ptr<LevelSave> PriceLevel = LevelSave::New();
    std::shared_ptr<LevelSave> ProfitLevel = LevelSave::New();
    std::int32_t CountIn = 0;
    std::int32_t CountOut = 0;
    std::string LastConvertTime;

    // The island reset: new duration and price levels, no stock, no time; the profit level stays.
    void ResetLevelSaves() {
        DurationLevel = LevelSave::New();
        PriceLevel = LevelSave::New();
        LastConvertTime.clear();
        CountIn = 0;
        CountOut = 0;
    }

    // A copy that shares no record with this one.
    std::shared_ptr<ConverterSave> Clone() const {
        auto copy = std::make_shared<ConverterSave>(*this);
        copy->DurationLevel = LevelSave::Copy(DurationLevel);
        copy->PriceLevel = LevelSave::Copy(PriceLevel);
        copy->ProfitLevel = LevelSave::Copy(ProfitLevel);
        return copy;
    }

    template <class Archive>
    void serialize(Archive& archive) {
        archive(DurationLevel->Value, PriceLevel->Value, ProfitLevel->Value, CountIn, CountOut, LastConvertTime);
    }
};

}  // namespace zorez::saves
