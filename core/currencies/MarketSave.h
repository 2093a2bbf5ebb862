#pragma once
// The bought market level of each resource, 0 when absent.
#include "core/resources/ResId.h"
#include "core/saves/IntCatalog.h"

namespace zorez::currencies {

class MarketSave : public saves::IntCatalog<resources::ResId> {};

}  // namespace zorez::currencies
