// The leak checker's defaults for the window tests: the X client libraries,
// D-Bus and Mesa's GLX driver keep allocations for the life of the process.
// SDL and Mesa load and unload the X libraries and the driver themselves; they
// are held loaded here, so that the leak checker still knows them at exit.
#include <dlfcn.h>

#include <initializer_list>

extern "C" {

__attribute__((used, visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libX11.so\n"
           "leak:libXext.so\n"
           "leak:libXrandr.so\n"
           "leak:libXi.so\n"
           "leak:libXcursor.so\n"
           "leak:libXfixes.so\n"
           "leak:libdbus-1.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:swrast_dri.so\n"
           "leak:libLLVM-15.so\n";
}
}

namespace {
[[maybe_unused]] const bool held = [] {
    for (const char* library : {"libX11.so.6", "libXext.so.6", "libXrandr.so.2", "libXi.so.6", "libXcursor.so.1",
                                "libXfixes.so.3", "libXss.so.1", "libXxf86vm.so.1", "libGLX_mesa.so.0",
                                "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
        dlopen(library, RTLD_LAZY | RTLD_NODELETE);
    return true;
}();
}  // namespace
