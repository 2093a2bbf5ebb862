/*
 * Reads the cashiers' tables from the data and checks each one right after it is read. Failures
 * are reported through the reader of the offending field, so they point at its place in the data.
 */
#include "production/cashiers/CashierStaticData.h"

namespace zorez::production {

namespace {

// Works for both list types because each offers Rows() with a Reward; the cast to float lets whole
// counts and fractional factors share one test.
template <class Table>
void CheckRewards(const data::DataReader& table, const Table& rows, bool isZeroAllowed) {
    for (std::size_t i = 0; i < rows.Rows().size(); ++i) {
        const float reward = static_cast<float>(rows.Rows()[i].Reward);
        // With isZeroAllowed a reward of 0 passes and -1 fails; without it both fail.
        if (reward < 0.f || (!isZeroAllowed && reward == 0.f))
            table.At(i).Field("reward").Fail(isZeroAllowed ? "must not be negative" : "must be above zero");
    }
}

}  // namespace

std::shared_ptr<CashierStaticData> CashierStaticData::FromData(const data::DataReader& reader) {
    auto data = std::make_shared<CashierStaticData>();
    data->_playerCashierServeMultiplier = reader.Float("playerCashierServeMultiplier", 0.2f);
    if (data->_playerCashierServeMultiplier < 0.f)
        reader.Field("playerCashierServeMultiplier").Fail("must not be negative");
    data->_cashiersCountByLevel = grades::LevelDataList<int>::FromData(reader.Field("cashiersCountByLevel"));
    CheckRewards(reader.Field("cashiersCountByLevel"), data->_cashiersCountByLevel, true);
    data->_cashiersServeTimeByLevel =
        grades::LevelDataList<float>::FromData(reader.Field("cashiersServeTimeByLevel"));
    // Only the serve time must be above zero; a level with no hired cashiers or a zero profit
    // factor is accepted.
    CheckRewards(reader.Field("cashiersServeTimeByLevel"), data->_cashiersServeTimeByLevel, false);
    data->_profitPercentByLevel =
        grades::MultiCurrencyLevelDataList<float>::FromData(reader.Field("profitPercentByLevel"));
    CheckRewards(reader.Field("profitPercentByLevel"), data->_profitPercentByLevel, true);
    data->_storageProfitPercentByLevel =
        grades::MultiCurrencyLevelDataList<float>::FromData(reader.Field("storageProfitPercentByLevel"));
    CheckRewards(reader.Field("storageProfitPercentByLevel"), data->_storageProfitPercentByLevel, true);
    return data;
}

}  // namespace zorez::production
