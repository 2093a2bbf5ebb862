#pragma once
// A disposable UI controller that can redraw everything it shows.
namespace zorez::upgrades {

class IUiUpdateAble {
public:
    virtual ~IUiUpdateAble() = default;
    virtual void UpdateUI() = 0;
    virtual void Dispose() = 0;
};

}  // namespace zorez::upgrades
