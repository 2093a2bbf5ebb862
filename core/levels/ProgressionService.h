#pragma once
// The star progression: stars from rewarded quests raise the star level, and
// each level reached pays its rewards into the currencies at once, in level
// order, before the change is announced (the level-up popup only shows them).
#include <cstdint>
#include <vector>

#include "core/currencies/CurrencyService.h"
#include "core/currencies/Price.h"
#include "core/levels/ProgressionChangeData.h"
#include "core/levels/ProgressionData.h"
#include "core/levels/ProgressionSave.h"
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"

namespace zorez::levels {

class ProgressionService {
public:
    engine::Event<const ProgressionChangeData&> EventProgressionChanged;

    // Every argument outlives the service.
    ProgressionService(ProgressionSave& save, const ProgressionData& data, currencies::CurrencyService& currencyService);
    ~ProgressionService() { Dispose(); }
    ProgressionService(const ProgressionService&) = delete;
    ProgressionService& operator=(const ProgressionService&) = delete;

    int Level() const { return _save->Level(); }
    int StarsCount() const { return _save->Stars(); }
    std::int32_t StarsToLevelUp() const { return _data->StarsToLevelUp(Level()); }
    int MaxLevel() const { return _data->LastLevel(); }
    const ProgressionData& Data() const { return *_data; }

    void AddStar(engine::Vector3 position);
    // The stars of every level below the current one plus the stars within it.
    std::int32_t GetTotalStarsCount() const;
    // The rewards of the level most recently reached.
    std::vector<currencies::Price> GetLevelRewards() const { return _data->GetLevelRewards(Level() - 1); }
    void GiveLevelRewards() { Pay(GetLevelRewards()); }

    void Dispose();

private:
    void Pay(const std::vector<currencies::Price>& rewards);
    void Dispatch(engine::Vector3 position);
    void OnDataChangedInEditor() { Dispatch(engine::Vector3()); }

    ProgressionSave* _save;
    const ProgressionData* _data;
    currencies::CurrencyService* _currencyService;
    int _prevLevel;
    bool _disposed = false;
};

}  // namespace zorez::levels
