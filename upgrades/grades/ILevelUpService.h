#pragma once
// A level-up service seen through its level and level table.
namespace zorez::upgrades {

template <class T>
class ILevelUpService {
public:
    virtual ~ILevelUpService() = default;

    virtual int CurrentLevel() const = 0;
    // The table's value at a level; a level past the table's end reads its last row.
    virtual T GetLevelData(int level) const = 0;
};

}  // namespace zorez::upgrades
