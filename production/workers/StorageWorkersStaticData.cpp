/*
 * Loads the storage workers' level tables and view template through the shared worker-table
 * helpers, passing 0 as the minimum for number and speed and 1 for bag size.
 */
#include "production/workers/StorageWorkersStaticData.h"

#include "production/workers/StorageWorkerView.h"
#include "production/workers/WorkerTables.h"

namespace zorez::production {

std::shared_ptr<StorageWorkersStaticData> StorageWorkersStaticData::FromData(const data::DataReader& reader) {
    auto data = std::make_shared<StorageWorkersStaticData>();
    data->_workersCountByLevel = ReadWorkerTable<int>(reader, "workersCountByLevel", 0);
    data->_workersSpeedByLevel = ReadWorkerTable<float>(reader, "workersSpeedByLevel", 0.f);
    data->_workersBagSizeByLevel = ReadWorkerTable<int>(reader, "workersBagSizeByLevel", 1);
    data->_workerView = ReadWorkerTemplate<StorageWorkerView>(reader, "workerView", "StorageWorkerView");
    return data;
}

// Looks the component up on the template at each call, and gives null when no template is loaded.
StorageWorkerView* StorageWorkersStaticData::GetWorkerView() const {
    return _workerView ? _workerView->GetComponent<StorageWorkerView>() : nullptr;
}

}  // namespace zorez::production
