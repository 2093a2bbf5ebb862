#pragma once
// The developer overlay of the window: frame time (simulation and drawing),
// game time, the time scale, and the framework's cheats panel, shown with it.
#include "engine/display/DisplaySession.h"

namespace zorez::app {

class DeveloperOverlay {
public:
    // Hooks the overlay into the session for as long as the session lives.
    static void Attach(engine::DisplaySession& session, engine::Engine& host);
};

}  // namespace zorez::app
