/*
 * Keeps quest progress by value: a pack index, with rewarded flags and counters by quest id.
 * NextLevel moves only the index, so flags and counters of earlier packs stay until Reset clears
 * all three.
 */
#pragma once
// The quests' sub-save: the rewarded flags, the counters of count quests and
// the index of the current quest pack.
#include <cstdint>
#include <memory>

#include "core/saves/BoolCatalog.h"
#include "core/saves/IntCatalog.h"
#include "core/saves/QuestId.h"

namespace zorez::saves {

class QuestsSaveData {
public:
    std::int32_t Level() const { return _level; }
    IntCatalog<quests::QuestId>& CountableQuests() { return _countableQuests; }
    const IntCatalog<quests::QuestId>& CountableQuests() const { return _countableQuests; }
    BoolCatalog<quests::QuestId>& IsRewardedCatalog() { return _isRewarded; }
    void NextLevel() { ++_level; }
    bool IsRewarded(quests::QuestId id) const { return _isRewarded.Get(id); }
    void SetRewardedState(quests::QuestId id, bool isRewarded) { _isRewarded.Set(id, isRewarded); }

    void Reset() {
        _level = 0;
        _isRewarded.Reset();
        _countableQuests.Reset();
    }

    // The catalogs and the index are direct members, so a member-wise copy is enough, unlike
    // MinersSave with its shared records.
    std::shared_ptr<QuestsSaveData> Clone() const { return std::make_shared<QuestsSaveData>(*this); }

    template <class Archive>
    void serialize(Archive& archive) {
        // Flags, counters, then index: this order is the stored layout.
        archive(_isRewarded, _countableQuests, _level);
    }

private:
    BoolCatalog<quests::QuestId> _isRewarded;
    IntCatalog<quests::QuestId> _countableQuests;
    std::int32_t _level = 0;
};

}  // namespace zorez::saves
