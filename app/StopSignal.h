#pragma once
// SIGINT and SIGTERM end a run after the current frame, headless or in a
// window, and the run then quits with its save.
namespace zorez::app {

class StopSignal {
public:
    // Installs the handlers and clears an earlier request.
    static void Install();
    // Whether a stop signal arrived since Install.
    static bool Requested();
};

}  // namespace zorez::app
