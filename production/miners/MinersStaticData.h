#pragma once
// The miners' authored data: the level tables of their number (paid in Gems),
// walking speed, bag size and hit damage (paid in Soft), and the template of
// a miner's view.
//
// File: { "workersCountByLevel", "workersSpeedByLevel", "workersBagSizeByLevel",
// "workersDamageByLevel": level tables (docs/data.md), "minerView": a template
// with a MinerView }.
#include <memory>

#include "core/data/DataReader.h"
#include "core/grades/LevelDataList.h"
#include "engine/scene/GameObject.h"

namespace zorez::production {

class MinerView;

class MinersStaticData {
public:
    static std::shared_ptr<MinersStaticData> FromData(const data::DataReader& reader);

    MinerView* GetMinerView() const;
    const grades::LevelDataList<int>& WorkersCountByLevel() const { return _workersCountByLevel; }
    const grades::LevelDataList<float>& WorkersSpeedByLevel() const { return _workersSpeedByLevel; }
    const grades::LevelDataList<int>& WorkersBagSizeByLevel() const { return _workersBagSizeByLevel; }
    const grades::LevelDataList<int>& WorkersDamageByLevel() const { return _workersDamageByLevel; }

    grades::LevelDataList<int> _workersCountByLevel;
    grades::LevelDataList<float> _workersSpeedByLevel;
    grades::LevelDataList<int> _workersBagSizeByLevel;
    grades::LevelDataList<int> _workersDamageByLevel;
    std::shared_ptr<engine::GameObject> _minerView;
};

}  // namespace zorez::production
