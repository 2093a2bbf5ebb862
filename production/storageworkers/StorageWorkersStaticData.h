#pragma once
// The storage workers' tables: their number per level (Gems), their walking
// speed (Soft) and their bag size (Soft), and the template of a worker.
//
// File fields: "workersCountByLevel", "workersSpeedByLevel",
// "workersBagSizeByLevel" (rows of "price" and "reward"), "workerView" (a
// template with a StorageWorkerView).
#include <memory>

#include "core/data/DataReader.h"
#include "core/grades/LevelDataList.h"
#include "engine/scene/GameObject.h"

namespace zorez::production {

class StorageWorkersStaticData {
public:
    static std::shared_ptr<StorageWorkersStaticData> FromData(const data::DataReader& reader);

    engine::GameObject* WorkerView() const { return _workerViewView.get(); }
    const grades::LevelDataList<int>& WorkersCountByLevel() const { return _workersCountByLevel; }
    const grades::LevelDataList<float>& WorkersSpeedByLevel() const { return _workersSpeedByLevel; }
    const grades::LevelDataList<int>& WorkersBagSizeByLevel() const { return _workersBagSizeByLevel; }

    grades::LevelDataList<int> _workersCountByLevel;
    grades::LevelDataList<float> _workersSpeedByLevel;
    grades::LevelDataList<int> _workersBagSizeByLevel;
    std::shared_ptr<engine::GameObject> _workerViewView;
};

}  // namespace zorez::production
