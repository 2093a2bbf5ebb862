#pragma once
// Resets the island-scoped parts of the save when an island is bought.
namespace zorez::saves {

class IResetLevelSaves {
public:
    virtual ~IResetLevelSaves() = default;
    virtual void ResetLevelSaves() = 0;
};

}  // namespace zorez::saves
