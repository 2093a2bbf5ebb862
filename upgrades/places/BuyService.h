#pragma once
// Items of one family bought in parts: the prices, the paid amounts and the
// bought flags. A payment takes the money and writes the save at once; it asks
// for no save.
#include "core/currencies/CurrencyService.h"
#include "core/currencies/Price.h"
#include "core/saves/ChangeSaveDataEvent.h"
#include "core/saves/PartPaySave.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"

namespace zorez::currencies {

template <class T>
class BuyService {
public:
    engine::Event<T> EventBought;
    engine::Event<const saves::ChangeSaveDataEvent<T>&> EventPartPayed;

    // Every argument outlives the service.
    BuyService(saves::PartPaySave<T>& saves, const engine::OrderedMap<T, currencies::Price>& prices,
               CurrencyService& currencyService)
        : _saves(&saves), _prices(&prices), _currencyService(&currencyService) {}
    BuyService(const BuyService&) = delete;
    BuyService& operator=(const BuyService&) = delete;

    bool IsBought(T id) const { return _saves->State().Get(id); }
    numbers::BigValue GetPartPayed(T id) const { return _saves->Payed().Count(id); }
    // An item without a price costs zero Soft.
    currencies::Price Price(T id) const {
        const currencies::Price* price = _prices->Find(id);
        return price != nullptr ? *price : currencies::Price(CurrencyId::Soft, 0);
    }
    numbers::BigValue PriceAmount(T id) const { return Price(id).Amount(); }
    numbers::BigValue CountLeftToBuy(T id) const {
        if (IsBought(id)) return numbers::BigValue::Zero();
        return (PriceAmount(id) - GetPartPayed(id)).ClampToZero();
    }

    // Pays at most the rest of the price; EventPartPayed, then EventBought when complete.
    void Pay(T id, const numbers::BigValue& amount) {
        if (IsBought(id)) return;
        const currencies::Price price = Price(id);
        const numbers::BigValue payment = numbers::BigValue::Min(amount, price.Amount() - GetPartPayed(id));
        if (!_currencyService->TrySpend(price.Id(), payment)) return;
        const numbers::BigValue before = GetPartPayed(id);
        _saves->Payed().Add(id, payment);
        const numbers::BigValue after = GetPartPayed(id);
        if (EventPartPayed.HasListeners()) EventPartPayed.Invoke(saves::ChangeSaveDataEvent<T>(id, after, before));
        if (after >= price.Amount()) {
            _saves->State().Set(id, true);
            if (EventBought.HasListeners()) EventBought.Invoke(id);
        }
    }

private:
    saves::PartPaySave<T>* _saves;
    const engine::OrderedMap<T, currencies::Price>* _prices;
    CurrencyService* _currencyService;
};

}  // namespace zorez::currencies
