#pragma once
// The quest of an id without a prototype: done from the start, without text
// or icon; started, it completes inside its own start.
#include "guidance/quests/BaseQuest.h"

namespace zorez::quests {

class QuestNoQuest : public BaseQuest {
public:
    std::shared_ptr<BaseQuest> Clone() const override { return std::make_shared<QuestNoQuest>(*this); }

    std::int32_t Count() const override { return 1; }
    std::string GetDescription() const override { return {}; }
    void OnStarted() override { OnEvent(); }
    void OnEnded() override {}
    engine::Task<> ShowPlace(engine::CancellationToken) override;
};

}  // namespace zorez::quests
