#pragma once

namespace zorez::resources {

// Registers the pick-up view component under its type name. Run once at boot.
void RegisterResourceComponents();

}  // namespace zorez::resources
