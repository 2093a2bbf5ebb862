#pragma once
// An amount of one currency. Never changed after construction; a list of prices
// is a cost paid in several currencies at once.
#include <string>

#include "core/data/DataReader.h"

#include "core/currencies/CurrencyId.h"
#include "framework/numbers/BigValue.h"

namespace zorez::currencies {

class Price {
public:
    Price() = default;
    Price(CurrencyId id, numbers::BigValue amount) : _id(id), _amount(std::move(amount)) {}
    // { "id": "Soft", "amount": "1.5a" }
    static Price FromData(const data::DataReader& reader);

    CurrencyId Id() const { return _id; }
    const numbers::BigValue& Amount() const { return _amount; }

    // The compact text of the amount, without the currency.
    std::string ToString() const;
    // The amount times the multiplier, truncated toward zero, with the multiplier
    // first taken to seven significant decimal digits.
    Price GetMultipliedPrice(float multiplier) const;

private:
    CurrencyId _id = CurrencyId::Soft;
    numbers::BigValue _amount;
};

}  // namespace zorez::currencies
