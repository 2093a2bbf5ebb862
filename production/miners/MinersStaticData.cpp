/*
 * Builds the miners' tables and view template from a data reader, and hands the template out as
 * its MinerView component.
 */
#include "production/miners/MinersStaticData.h"

#include "production/miners/MinerView.h"
#include "production/workers/WorkerTables.h"

namespace zorez::production {

std::shared_ptr<MinersStaticData> MinersStaticData::FromData(const data::DataReader& reader) {
    auto data = std::make_shared<MinersStaticData>();
    data->_workersCountByLevel = ReadWorkerTable<int>(reader, "workersCountByLevel", 0);
    data->_workersSpeedByLevel = ReadWorkerTable<float>(reader, "workersSpeedByLevel", 0.f);
    data->_workersBagSizeByLevel = ReadWorkerTable<int>(reader, "workersBagSizeByLevel", 1);
    data->_workersDamageByLevel = ReadWorkerTable<int>(reader, "workersDamageByLevel", 1);
    data->_minerView = ReadWorkerTemplate<MinerView>(reader, "minerView", "MinerView");
    return data;
}

// The template is kept as a whole object and its component is looked up on each call. The result
// is null without a template, which MinersService::AddWorker allows for when it logs a failed
// hire.
MinerView* MinersStaticData::GetMinerView() const {
    return _minerView ? _minerView->GetComponent<MinerView>() : nullptr;
}

}  // namespace zorez::production
