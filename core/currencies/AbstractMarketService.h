/*
 * Sells level-ups by joining three borrowed objects: the save holds the level of an id, the
 * catalog holds its table, and the currency service holds the money. Reads take the saved level
 * and look up that row, so values and costs follow the save with nothing cached. Upgrade checks,
 * pays, raises the level and then announces it.
 */
#pragma once
// A market whose per-id levels are bought with Soft money.
#include <stdexcept>

#include "core/currencies/CurrencyService.h"
#include "core/currencies/SoftMarketCatalog.h"
#include "core/saves/IntCatalog.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"

namespace zorez::currencies {

template <class TId, class TValue>
class AbstractMarketService {
public:
    // The id and its value at the new level, after an upgrade.
    engine::Event<TId, const TValue&> EventLevelChanged;

    // Every argument outlives the service.
    AbstractMarketService(saves::IntCatalog<TId>& marketSave, const SoftMarketCatalog<TId, TValue>& marketData,
                          CurrencyService& currencyService)
        : _marketSave(&marketSave), _marketData(&marketData), _currencyService(&currencyService) {}
    virtual ~AbstractMarketService() = default;

    // The id's table; an id without one is a caller's error (std::logic_error).
    const grades::SoftLevelDataList<TValue>& GetLevelData(TId id) const {
        const grades::SoftLevelDataList<TValue>* table = _marketData->GetLevelData(id);
        if (table == nullptr) throw std::logic_error("The market has no table for " + ToString(id));
        return *table;
    }
    const TValue& GetData(TId id) const { return GetLevelData(id).GetData(_marketSave->Count(id)); }
    // The cost sits in the row of the current level, so at level 2 it is row 2 that prices the
    // step to level 3.
    const numbers::BigValue& GetUpgradeCost(TId id) const { return GetLevelData(id).GetPrices(_marketSave->Count(id)); }

    engine::OrderedMap<TId, TValue> GetAllData() const {
        engine::OrderedMap<TId, TValue> all;
        for (TId id : _marketData->ResourceIds()) all.Set(id, GetData(id));
        return all;
    }

    bool CanUpgrade(TId id) const {
        // The level test comes first, so an id at its last level is refused whatever money is
        // held.
        if (_marketSave->Count(id) >= GetLevelData(id).LastLevel()) return false;
        return _currencyService->IsHave(CurrencyId::Soft, GetUpgradeCost(id));
    }

    void Upgrade(TId id) {
        if (!CanUpgrade(id)) {
            engine::Log::Error("Cannot upgrade resource price level for " + ToString(id) + ". Not enough currency.");
            return;
        }
        // Payment must come before the level rises, because the cost is looked up by the saved
        // level. Listeners of the currency change therefore still see the old level.
        if (!_currencyService->TrySpend(CurrencyId::Soft, GetUpgradeCost(id))) {
            engine::Log::Error("Failed to pay upgrade cost for " + ToString(id) + ".");
            return;
        }
        _marketSave->Add(id, 1);
        // GetData runs after the save changed, so listeners receive the value of the new level.
        if (EventLevelChanged.HasListeners()) EventLevelChanged.Invoke(id, GetData(id));
    }

private:
    saves::IntCatalog<TId>* _marketSave;
    const SoftMarketCatalog<TId, TValue>* _marketData;
    CurrencyService* _currencyService;
};

}  // namespace zorez::currencies
