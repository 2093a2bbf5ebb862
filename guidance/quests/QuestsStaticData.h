#pragma once
// The quests of one island: the quest prototypes by id, the packs (entry n is
// the ordered quest list of quest level n), the pack rewards, the icon table
// keyed by sample quests, and the quest that stands in for an id without a
// prototype. Initialize makes the runtime quests, one copy of each prototype,
// so play never changes the authored prototypes.
//
// File (docs/data.md): { "quests": { "Quest_1": { "type": "QuestGather",
// "maxCount": 10, "resId": "Res_1" }, ... }, "levelQuests": [ ["Quest_1", ...], ... ],
// "rewards": [ [ { "id": "Soft", "amount": "100" } ], ... ],
// "icons": [ { "quest": { "type": ... }, "icon": "ui/quest_res1" } ],
// "defaultQuest": { "type": "QuestNoQuest" } }.
#include <memory>
#include <utility>
#include <vector>

#include "core/currencies/Price.h"
#include "core/data/DataReader.h"
#include "core/saves/QuestId.h"
#include "engine/core/OrderedMap.h"
#include "engine/render/Sprite.h"
#include "guidance/quests/BaseQuest.h"

namespace zorez::quests {

class QuestsStaticData {
public:
    using QuestPtr = std::shared_ptr<BaseQuest>;

    static std::shared_ptr<QuestsStaticData> FromData(const data::DataReader& reader);

    // Makes the runtime quests anew from the prototypes, each with its key as id.
    void Initialize() const;
    // Every runtime quest, in the prototypes' order.
    std::vector<QuestPtr> Quests() const;
    // The runtime quest of the id; for an id without a prototype a copy of the
    // default quest, logged once and kept for the later calls.
    QuestPtr GetQuest(QuestId id) const;
    // The pack of the level, or an empty pack for a level outside the packs.
    const std::vector<QuestId>& GetQuestsByLevel(int level) const;
    int GetLevelsCount() const { return static_cast<int>(_levelQuests.size()); }
    // The pack reward of the level; the last one for a level outside the
    // rewards, none when there are no rewards.
    const std::vector<currencies::Price>* GetReward(int level) const;
    // The icon of the first key of the table the quest matches, or none.
    engine::SpritePtr GetIcon(const BaseQuest* quest) const;

    // Authoring, for code that builds the asset in place of a file.
    void SetQuest(QuestId id, QuestPtr prototype) { _quests.Set(id, std::move(prototype)); }
    void AddLevel(std::vector<QuestId> quests, std::vector<currencies::Price> reward);
    void AddIcon(QuestPtr key, engine::SpritePtr icon) { _icons.emplace_back(std::move(key), std::move(icon)); }
    void SetDefaultQuest(QuestPtr quest) { _defaultQuest = std::move(quest); }

private:
    engine::OrderedMap<QuestId, QuestPtr> _quests;
    std::vector<std::pair<QuestPtr, engine::SpritePtr>> _icons;
    std::vector<std::vector<QuestId>> _levelQuests;
    std::vector<std::vector<currencies::Price>> _rewards;
    QuestPtr _defaultQuest;
    // The runtime quests of the island, not authored data.
    mutable engine::OrderedMap<QuestId, QuestPtr> _questInstances;
};

}  // namespace zorez::quests
