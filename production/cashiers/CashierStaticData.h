#pragma once
// The cashiers' tables: the number of hired cashiers (Gems), the serve time
// (Soft), the profit and storage-profit factors (several currencies), and the
// factor on the serve time while the player serves.
//
// File fields: "playerCashierServeMultiplier" (0.2 when absent),
// "cashiersCountByLevel", "cashiersServeTimeByLevel" (rows of "price" and
// "reward"), "profitPercentByLevel", "storageProfitPercentByLevel" (rows of
// "reward" and "cost").
#include <memory>

#include "core/data/DataReader.h"
#include "core/grades/LevelDataList.h"
#include "core/grades/MultiCurrencyLevelDataList.h"

namespace zorez::production {

class CashierStaticData {
public:
    static std::shared_ptr<CashierStaticData> FromData(const data::DataReader& reader);

    float PlayerCashierServeMultiplier() const { return _playerCashierServeMultiplier; }
    const grades::LevelDataList<int>& CashiersCountByLevel() const { return _cashiersCountByLevel; }
    const grades::MultiCurrencyLevelDataList<float>& ProfitPercentByLevel() const { return _profitPercentByLevel; }
    const grades::MultiCurrencyLevelDataList<float>& StorageProfitPercentByLevel() const {
        return _storageProfitPercentByLevel;
    }
    const grades::LevelDataList<float>& CashiersServeTimeByLevel() const { return _cashiersServeTimeByLevel; }

    float _playerCashierServeMultiplier = 0.2f;
    grades::LevelDataList<int> _cashiersCountByLevel;
    grades::MultiCurrencyLevelDataList<float> _profitPercentByLevel;
    grades::MultiCurrencyLevelDataList<float> _storageProfitPercentByLevel;
    grades::LevelDataList<float> _cashiersServeTimeByLevel;
};

}  // namespace zorez::production
