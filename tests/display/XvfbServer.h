#pragma once
// A private X server (Xvfb) for the window tests of this process: started on
// first use on a display number it picks itself, named in DISPLAY, and
// stopped when the process ends. SDL's audio goes to its silent driver.
#include <string>

namespace zorez::testing {

class XvfbServer {
public:
    // Starts the server once; false (with the reason) when it cannot run.
    static bool Ensure(std::string& whyNot);
};

}  // namespace zorez::testing
