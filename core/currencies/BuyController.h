#pragma once
// Pays a list of prices and announces the purchase.
#include <vector>

#include "core/currencies/CurrencyService.h"
#include "core/currencies/Price.h"
#include "engine/core/Event.h"

namespace zorez::currencies {

class BuyController {
public:
    engine::Event<> EventBuy;

    // The service outlives the controller.
    BuyController(CurrencyService& currencyService, std::vector<Price> price)
        : _currencyService(&currencyService), _price(std::move(price)) {}
    virtual ~BuyController() = default;

    const std::vector<Price>& GetPrice() const { return _price; }
    bool IsCanBuy() const { return _currencyService->IsCanPay(_price); }
    // Spends the price and, when it could, announces the purchase.
    bool TryBuy() {
        if (!_currencyService->TrySpend(_price)) return false;
        OnBuy();
        return true;
    }

protected:
    virtual void OnBuy() {
        if (EventBuy.HasListeners()) EventBuy.Invoke();
    }

private:
    CurrencyService* _currencyService;
    std::vector<Price> _price;
};

}  // namespace zorez::currencies
