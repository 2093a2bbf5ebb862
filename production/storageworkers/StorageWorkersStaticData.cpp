/*
 * Loads the storage workers' three level tables and their worker template from data, checking each
 * piece as it is read. Every table goes through ReadTable with its own lowest allowed reward.
 */
#include "production/storageworkers/StorageWorkersStaticData.h"

#include "production/storageworkers/StorageWorkerView.h"

namespace zorez::production {

namespace {

template <class T>
grades::LevelDataList<T> ReadTable(const data::DataReader& reader, const char* field, T minimum,
                                   const char* what) {
    // Kept beside the parsed rows so that a bad reward is reported at its own row. With a minimum
    // of 1, a bag size of 0 fails and 1 passes.
    const data::DataReader table = reader.Field(field);
    auto rows = grades::LevelDataList<T>::FromData(table);
    for (std::size_t i = 0; i < rows.Rows().size(); ++i)
        if (rows.Rows()[i].Reward < minimum) table.At(i).Field("reward").Fail(what);
    return rows;
}

}  // namespace

std::shared_ptr<StorageWorkersStaticData> StorageWorkersStaticData::FromData(const data::DataReader& reader) {
    auto data = std::make_shared<StorageWorkersStaticData>();
    data->_workersCountByLevel = ReadTable(reader, "workersCountByLevel", 0, "must not be negative");
    data->_workersSpeedByLevel = ReadTable(reader, "workersSpeedByLevel", 0.f, "must not be negative");
    data->_workersBagSizeByLevel = ReadTable(reader, "workersBagSizeByLevel", 1, "must be 1 or more");
    data->_workerViewView = reader.Field("workerView").Template();
    // Checked at load, so a template lacking the component is reported against its field, not when
    // a worker is first needed.
    if (data->_workerViewView->GetComponent<StorageWorkerView>() == nullptr)
        reader.Field("workerView").Fail("has no StorageWorkerView");
    return data;
}

}  // namespace zorez::production
