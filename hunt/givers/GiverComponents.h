#pragma once
// Registers the scene component types of givers and health bars.
namespace zorez::givers {

void RegisterGiverComponents();

}  // namespace zorez::givers
