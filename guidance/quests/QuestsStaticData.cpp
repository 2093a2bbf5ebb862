/*
 * Loads or assembles the quest tables and hands out the runtime copies made from them. FromData or
 * the authoring setters fill the prototypes; Initialize must run before GetQuest, which otherwise
 * finds no copy and falls back to the default quest. Packs and rewards are parallel lists indexed
 * by level, each with its own answer for a level out of range.
 */
#include "guidance/quests/QuestsStaticData.h"

#include "engine/core/Log.h"

namespace zorez::quests {

std::shared_ptr<QuestsStaticData> QuestsStaticData::FromData(const data::DataReader& reader) {
    auto data = std::make_shared<QuestsStaticData>();
    reader.Field("quests").ForEachEnumField<QuestId>([&](QuestId id, const data::DataReader& quest) {
        data->_quests.Set(id, quest.Polymorphic<BaseQuest>());
    });
    data->_levelQuests = reader.List("levelQuests", [](const data::DataReader& pack) {
        return pack.List([](const data::DataReader& id) { return id.Enum<QuestId>(); });
    });
    data->_rewards = reader.List("rewards", [](const data::DataReader& reward) {
        return reward.List([](const data::DataReader& price) { return currencies::Price::FromData(price); });
    });
    // Without an icon table the list stays empty and GetIcon returns null for every quest.
    if (reader.Has("icons"))
        data->_icons = reader.List("icons", [](const data::DataReader& icon) {
            return std::make_pair(icon.Polymorphic<BaseQuest>("quest"), icon.Field("icon").Sprite());
        });
    data->_defaultQuest = reader.Polymorphic<BaseQuest>("defaultQuest");
    return data;
}

void QuestsStaticData::Initialize() const {
    // Also drops the default copies GetQuest has added; a pointer taken earlier keeps its old
    // quest, which GetQuest no longer returns.
    _questInstances.Clear();
    for (const auto& [id, prototype] : _quests) {
        QuestPtr quest = prototype->Clone();
        quest->SetId(id);
        _questInstances.Set(id, std::move(quest));
    }
}

std::vector<QuestsStaticData::QuestPtr> QuestsStaticData::Quests() const {
    std::vector<QuestPtr> quests;
    for (const auto& [id, quest] : _questInstances) quests.push_back(quest);
    return quests;
}

QuestsStaticData::QuestPtr QuestsStaticData::GetQuest(QuestId id) const {
    if (const QuestPtr* quest = _questInstances.Find(id)) return *quest;
    engine::Log::ErrorF("QuestsStaticData: Quest with id {} not found, returning default quest", ToString(id));
    if (_defaultQuest == nullptr) return nullptr;
    // A separate copy for each missing id, since the id and the listeners belong to one quest.
    QuestPtr quest = _defaultQuest->Clone();
    quest->SetId(id);
    _questInstances.Set(id, quest);
    return quest;
}

const std::vector<QuestId>& QuestsStaticData::GetQuestsByLevel(int level) const {
    static const std::vector<QuestId> kEmpty;
    if (level < 0 || level >= GetLevelsCount()) return kEmpty;
    return _levelQuests[static_cast<std::size_t>(level)];
}

const std::vector<currencies::Price>* QuestsStaticData::GetReward(int level) const {
    if (_rewards.empty()) return nullptr;
    // With 3 rewards, level 1 gives the second and level 7 the third.
    if (level < 0 || level >= static_cast<int>(_rewards.size())) return &_rewards.back();
    return &_rewards[static_cast<std::size_t>(level)];
}

engine::SpritePtr QuestsStaticData::GetIcon(const BaseQuest* quest) const {
    if (quest == nullptr) return nullptr;
    // The quest asked about decides the match and the first hit wins, so the order of the table
    // matters.
    for (const auto& [key, icon] : _icons)
        if (key != nullptr && quest->IsIconKey(*key)) return icon;
    return nullptr;
}

void QuestsStaticData::AddLevel(std::vector<QuestId> quests, std::vector<currencies::Price> reward) {
    _levelQuests.push_back(std::move(quests));
    _rewards.push_back(std::move(reward));
}

}  // namespace zorez::quests
