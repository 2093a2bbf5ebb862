#pragma once
// Registers the scene components of the desks, the cash pile and the clients.
namespace zorez::production {

void RegisterSaleComponents();

}  // namespace zorez::production
