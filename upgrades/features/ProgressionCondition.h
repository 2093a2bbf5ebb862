#pragma once
// Met when the star progression reaches a level.
#include "core/levels/ISetProgressionService.h"
#include "upgrades/features/FeatureCondition.h"

namespace zorez::conditions {

class ProgressionCondition : public features::FeatureCondition, public levels::ISetProgressionService {
public:
    explicit ProgressionCondition(int levelToReach) : _levelToReach(levelToReach) {}

    int LevelToReach() const { return _levelToReach; }
    // "ProgressionCondition" with the level as stored.
    std::string GetDescription() const override;
    void SetService(levels::ProgressionService& service) override;

protected:
    void OnDispose() override;

private:
    void Test();

    int _levelToReach;
    levels::ProgressionService* _progressionService = nullptr;
    engine::ListenerId _changed = 0;
};

}  // namespace zorez::conditions
