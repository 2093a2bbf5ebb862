#pragma once
// A grade over a multi-currency level table: each step's whole cost list is
// paid together, all or nothing.
#include <memory>
#include <vector>

#include "core/currencies/CurrencyService.h"
#include "core/grades/MultiCurrencyLevelDataList.h"
#include "upgrades/grades/IMultiCurrencyLevelUpService.h"
#include "upgrades/grades/SavedLevel.h"

namespace zorez::upgrades {

template <class T>
class MultiCurrencyLevelUpService : public IMultiCurrencyLevelUpService<T> {
public:
    // Raised with the new level's value after a level was bought.
    engine::Event<const T&> EventLevelUp;

    // The table and the currency service outlive the service.
    MultiCurrencyLevelUpService(const grades::MultiCurrencyLevelDataList<T>& levelDataList,
                                std::shared_ptr<saves::LevelSave> levelSave,
                                currencies::CurrencyService& currencyService)
        : _levelDataList(&levelDataList), _levelSave(std::move(levelSave)), _currencyService(&currencyService) {}
    MultiCurrencyLevelUpService(const MultiCurrencyLevelUpService&) = delete;
    MultiCurrencyLevelUpService& operator=(const MultiCurrencyLevelUpService&) = delete;

    bool IsLastLevel() const override { return CurrentLevel() >= _levelDataList->LastLevel(); }
    engine::Event<int>& EventLevelReached() override { return _eventLevelReached; }
    int CurrentLevel() const override { return _levelSave.Get(); }

    T GetLevelData() const { return GetLevelData(CurrentLevel()); }
    T GetLevelData(int level) const override { return _levelDataList->GetData(level); }
    const std::vector<currencies::Price>& GetLevelUpPrice() const override {
        return _levelDataList->GetPrices(CurrentLevel());
    }

    bool IsCanLevelUp() const override {
        if (IsLastLevel()) return false;
        return _currencyService->IsCanPay(GetLevelUpPrice());
    }

    // Spends (Changed per price), then raises the level, then EventLevelUp, then EventLevelReached.
    bool TryLevelUp() override {
        if (!IsCanLevelUp()) return false;
        if (!_currencyService->TrySpend(GetLevelUpPrice())) return false;
        _levelSave.Raise();
        if (EventLevelUp.HasListeners()) EventLevelUp.Invoke(GetLevelData());
        if (_eventLevelReached.HasListeners()) _eventLevelReached.Invoke(CurrentLevel());
        return true;
    }

private:
    engine::Event<int> _eventLevelReached;
    const grades::MultiCurrencyLevelDataList<T>* _levelDataList;
    SavedLevel _levelSave;
    currencies::CurrencyService* _currencyService;
};

}  // namespace zorez::upgrades
