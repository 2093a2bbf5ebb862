#pragma once
// Met when the quests reach a pack level: tested at the hand-over, when a
// next pack starts and when the last pack ends.
#include "guidance/quests/ISetQuestsService.h"
#include "upgrades/features/FeatureCondition.h"

namespace zorez::conditions {

class QuestsLevelCondition : public features::FeatureCondition, public quests::ISetQuestsService {
public:
    explicit QuestsLevelCondition(int level) : _level(level) {}

    int Level() const { return _level; }
    // "QuestsLevelCondition" with the level as stored.
    std::string GetDescription() const override;
    void SetService(quests::QuestsService& service) override;

protected:
    void OnDispose() override;

private:
    void Test();

    int _level;
    quests::QuestsService* _service = nullptr;
    engine::ListenerId _nextLevel = 0;
    engine::ListenerId _noMoreQuests = 0;
};

}  // namespace zorez::conditions
