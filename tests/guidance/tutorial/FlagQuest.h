#pragma once
// A quest of a type no guide knows, finished by the test by hand.
#include <memory>
#include <string>

#include "guidance/quests/BaseQuest.h"

namespace zorez::tutorial::testing {

class FlagQuest : public quests::BaseQuest {
public:
    std::shared_ptr<BaseQuest> Clone() const override { return std::make_shared<FlagQuest>(*this); }
    bool IsDone() const override { return done; }
    std::int32_t Count() const override { return done ? 1 : 0; }
    std::string GetDescription() const override { return "flag"; }
    void OnStarted() override {}
    void OnEnded() override {}
    engine::Task<> ShowPlace(engine::CancellationToken) override { co_return; }
    bool done = false;
};

}  // namespace zorez::tutorial::testing
