#pragma once
// Authored prices of items; an item without its own price costs the default
// (100 Soft in a new catalog).
#include "core/currencies/Price.h"
#include "engine/core/OrderedMap.h"

namespace zorez::currencies {

template <class T>
class PriceCatalog {
public:
    virtual ~PriceCatalog() = default;

    engine::OrderedMap<T, Price>& ItemDictionary() { return _itemDictionary; }
    void SetDefaultPrice(Price price) { _defaultPrice = std::move(price); }

    virtual Price GetPrice(T id) const {
        const Price* found = _itemDictionary.Find(id);
        return found == nullptr ? _defaultPrice : *found;
    }

private:
    engine::OrderedMap<T, Price> _itemDictionary;
    Price _defaultPrice{CurrencyId::Soft, numbers::BigValue(100)};
};

}  // namespace zorez::currencies
