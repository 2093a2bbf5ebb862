/*
 * Ties the names of the desk, cash pile and client views to their C++ types in the shared
 * ComponentRegistry, so that a scene can create them by name.
 */
#include "production/SaleComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "production/cashiers/CashierView.h"
#include "production/cashiers/CashierViewCat.h"
#include "production/cashiers/CashiersGradePlaceView.h"
#include "production/cashiers/CashiersPlacesView.h"
#include "production/cashiers/MoneyStorageView.h"
#include "production/cashiers/PlayerCashierView.h"
#include "production/clients/ClientResCountView.h"
#include "production/clients/ClientSpawnPointsView.h"
#include "production/clients/ClientView.h"

namespace zorez::production {

void RegisterSaleComponents() {
    using engine::ComponentRegistry;
    using namespace views::cashiers;
    using namespace views::clients;
    // The strings are the data's side of the link: a renamed class must keep its old string, or
    // scenes that use it no longer match. CashierViewCat derives from CashierView but needs an
    // entry of its own, since either may stand in a list of desks.
    ComponentRegistry::Register<CashierView>("CashierView");
    ComponentRegistry::Register<CashierViewCat>("CashierViewCat");
    ComponentRegistry::Register<PlayerCashierView>("PlayerCashierView");
    ComponentRegistry::Register<CashiersGradePlaceView>("CashiersGradePlaceView");
    ComponentRegistry::Register<CashiersPlacesView>("CashiersPlacesView");
    ComponentRegistry::Register<MoneyStorageView>("MoneyStorageView");
    ComponentRegistry::Register<ClientView>("ClientView");
    ComponentRegistry::Register<ClientResCountView>("ClientResCountView");
    ComponentRegistry::Register<ClientSpawnPointsView>("ClientSpawnPointsView");
}

}  // namespace zorez::production
