#pragma once
// The player's money: a saved amount per currency. The island reset clears the
// currencies of ResetableCurrencies straight in the catalog, raising nothing.
#include <array>

#include "core/currencies/CurrencyId.h"
#include "core/saves/BigValueCatalog.h"

namespace zorez::currencies {

class CurrencySaveData : public saves::BigValueCatalog<CurrencyId> {
public:
    static constexpr std::array<CurrencyId, 1> ResetableCurrencies{CurrencyId::Soft};

    void ResetLevelSaves() {
        for (CurrencyId id : ResetableCurrencies) Reset(id);
    }
};

}  // namespace zorez::currencies
