#pragma once
// A grade seen by menus, conditions, quests and guides: its saved level and the
// purchase of the next one. ILevelUpService<T> adds the table's values.
#include "engine/core/Event.h"

namespace zorez::upgrades {

template <class T = void>
class ILevelUpService;

template <>
class ILevelUpService<void> {
public:
    virtual ~ILevelUpService() = default;

    virtual bool IsLastLevel() const = 0;
    // Raised with the new level after a level was bought.
    virtual engine::Event<int>& EventLevelReached() = 0;
    virtual int CurrentLevel() const = 0;
    virtual bool IsCanLevelUp() const = 0;
    // True when the level was bought.
    virtual bool TryLevelUp() = 0;
};

template <class T>
class ILevelUpService : public ILevelUpService<> {
public:
    // The table's value at a level; a level past the table's end reads its last row.
    virtual T GetLevelData(int level) const = 0;
};

}  // namespace zorez::upgrades
