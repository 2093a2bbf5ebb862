#pragma once
// A grade over a single-currency level table and its saved level: buys the
// next level with the currency service and announces the new value and level.
#include <memory>

#include "core/currencies/CurrencyService.h"
#include "core/grades/LevelDataList.h"
#include "upgrades/grades/ISingleLevelUpService.h"
#include "upgrades/grades/SavedLevel.h"

namespace zorez::upgrades {

template <class T>
class LevelUpService : public ISingleLevelUpService<T> {
public:
    // Raised with the new level's value after a level was bought.
    engine::Event<const T&> EventLevelUp;

    // The table and the currency service outlive the service.
    LevelUpService(const grades::LevelDataList<T>& levelDataList, std::shared_ptr<saves::LevelSave> levelSave,
                   currencies::CurrencyService& currencyService, currencies::CurrencyId currencyId)
        : _levelDataList(&levelDataList),
          _levelSave(std::move(levelSave)),
          _currencyService(&currencyService),
          _currencyId(currencyId) {}
    LevelUpService(const LevelUpService&) = delete;
    LevelUpService& operator=(const LevelUpService&) = delete;

    bool IsLastLevel() const override { return CurrentLevel() >= _levelDataList->LastLevel(); }
    engine::Event<int>& EventLevelReached() override { return _eventLevelReached; }
    int CurrentLevel() const override { return _levelSave.Get(); }
    currencies::CurrencyId CurrencyId() const override { return _currencyId; }

    T GetLevelData() const { return GetLevelData(CurrentLevel()); }
    T GetLevelData(int level) const override { return _levelDataList->GetData(level); }
    numbers::BigValue GetLevelUpPrice() const override { return _levelDataList->GetPrice(CurrentLevel()); }

    // The price is looked up before the last level is tested.
    bool IsCanLevelUp() const override {
        const numbers::BigValue price = GetLevelUpPrice();
        if (!_currencyService->IsHave(_currencyId, price)) return false;
        return !IsLastLevel();
    }

    // Spends (Changed), then raises the level, then EventLevelUp, then EventLevelReached.
    bool TryLevelUp() override {
        if (!IsCanLevelUp()) return false;
        if (!_currencyService->TrySpend(_currencyId, GetLevelUpPrice())) return false;
        _levelSave.Raise();
        if (EventLevelUp.HasListeners()) EventLevelUp.Invoke(GetLevelData());
        if (_eventLevelReached.HasListeners()) _eventLevelReached.Invoke(CurrentLevel());
        return true;
    }

private:
    engine::Event<int> _eventLevelReached;
    const grades::LevelDataList<T>* _levelDataList;
    SavedLevel _levelSave;
    currencies::CurrencyService* _currencyService;
    currencies::CurrencyId _currencyId;
};

}  // namespace zorez::upgrades
