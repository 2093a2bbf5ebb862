#pragma once
// One quest of an island's quest packs: editor data (its target and the
// parameters of its type) that receives the services it counts from through
// the setter interfaces after its runtime copy is made. A quest never decides
// on its own that it is done: it raises OnQuestCounterUpdate whenever its
// progress may have changed, and the quest service asks IsDone.
#include <cstdint>
#include <memory>
#include <string>

#include "core/game/ISetService.h"
#include "core/saves/QuestId.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"

namespace zorez::quests {

class BaseQuest : public virtual game::ISetService {
public:
    engine::Event<BaseQuest&> OnQuestCounterUpdate;

    BaseQuest() = default;
    // A copy keeps the parameters and the id and starts without listeners.
    BaseQuest(const BaseQuest&) = default;
    BaseQuest& operator=(const BaseQuest&) = delete;

    // A copy of this quest with every parameter of its type.
    virtual std::shared_ptr<BaseQuest> Clone() const = 0;

    virtual bool IsDone() const { return Count() >= MaxCount(); }
    virtual std::int32_t Count() const = 0;
    virtual std::string CountLeftText() const { return std::to_string(MaxCount() - Count()); }
    virtual std::string CountText() const { return std::to_string(Count()); }
    virtual std::string MaxCountText() const { return std::to_string(MaxCount()); }
    // "count/max", through the two texts of the type.
    virtual std::string ProgressText() const { return CountText() + "/" + MaxCountText(); }
    // The quest's text in the current language.
    virtual std::string GetDescription() const = 0;
    // Attaches to the service the quest counts from.
    virtual void OnStarted() = 0;
    // Detaches what OnStarted attached; harmless on a quest that never started.
    virtual void OnEnded() = 0;
    // Shows the player where the quest is done.
    virtual engine::Task<> ShowPlace(engine::CancellationToken token) = 0;
    // Whether a sample quest of the icon table gives this quest its icon.
    virtual bool IsIconKey(const BaseQuest&) const { return false; }

    std::int32_t MaxCount() const { return _maxCount; }
    std::int32_t CountLeft() const { return MaxCount() - Count(); }
    QuestId Id() const { return _id; }
    void SetId(QuestId id) { _id = id; }
    void SetMaxCount(std::int32_t maxCount) { _maxCount = maxCount; }

protected:
    // Raises OnQuestCounterUpdate with this quest, when someone listens.
    void OnEvent();

private:
    std::int32_t _maxCount = 1;
    QuestId _id = QuestId::None;
};

}  // namespace zorez::quests
