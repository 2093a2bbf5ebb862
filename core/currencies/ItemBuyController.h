#pragma once
// A purchase of one item: announces the item, then the purchase.
#include <vector>

#include "core/currencies/BuyController.h"
#include "engine/core/Event.h"

namespace zorez::currencies {

template <class T>
class ItemBuyController : public BuyController {
public:
    engine::Event<T> EventBuyItem;

    ItemBuyController(T id, std::vector<Price> price, CurrencyService& currencyService)
        : BuyController(currencyService, std::move(price)), _id(id) {}

protected:
    void OnBuy() override {
        if (EventBuyItem.HasListeners()) EventBuyItem.Invoke(_id);
        BuyController::OnBuy();
    }

private:
    T _id;
};

}  // namespace zorez::currencies
