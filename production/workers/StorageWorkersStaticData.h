#pragma once
// The storage workers' authored data: the level tables of their number (paid
// in Gems), walking speed and bag size (paid in Soft), and the template of a
// worker's view.
//
// File: { "workersCountByLevel", "workersSpeedByLevel", "workersBagSizeByLevel":
// level tables (docs/data.md), "workerView": a template with a StorageWorkerView }.
#include <memory>

#include "core/data/DataReader.h"
#include "core/grades/LevelDataList.h"
#include "engine/scene/GameObject.h"

namespace zorez::production {

class StorageWorkerView;

class StorageWorkersStaticData {
public:
    static std::shared_ptr<StorageWorkersStaticData> FromData(const data::DataReader& reader);

    StorageWorkerView* GetWorkerView() const;
    const grades::LevelDataList<int>& WorkersCountByLevel() const { return _workersCountByLevel; }
    const grades::LevelDataList<float>& WorkersSpeedByLevel() const { return _workersSpeedByLevel; }
    const grades::LevelDataList<int>& WorkersBagSizeByLevel() const { return _workersBagSizeByLevel; }

    grades::LevelDataList<int> _workersCountByLevel;
    grades::LevelDataList<float> _workersSpeedByLevel;
    grades::LevelDataList<int> _workersBagSizeByLevel;
    std::shared_ptr<engine::GameObject> _workerView;
};

}  // namespace zorez::production
