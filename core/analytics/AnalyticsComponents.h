#pragma once

namespace zorez::analytics {

// Registers the kit initialiser components under their type names. Run once at boot.
void RegisterAnalyticsComponents();

}  // namespace zorez::analytics
