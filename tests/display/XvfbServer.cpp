#include "tests/display/XvfbServer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace zorez::testing {
namespace {
pid_t server = 0;

void Stop() {
    if (server > 0) {
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
        server = 0;
    }
}
}  // namespace

bool XvfbServer::Ensure(std::string& whyNot) {
    static bool started = false;
    static std::string failure;
    if (started) {
        whyNot = failure;
        return failure.empty();
    }
    started = true;
    // Mesa's software renderer on two threads, and SDL's silent audio driver.
    setenv("LP_NUM_THREADS", "2", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    int fds[2];
    if (pipe(fds) != 0) {
        whyNot = failure = "no pipe for Xvfb";
        return false;
    }
    const pid_t child = fork();
    if (child == 0) {
        // The server ends with this process, however it ends; its notes on busy displays are not shown.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(fds[0]);
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0)
            dup2(quiet, STDERR_FILENO);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1600x1200x24", "-nolisten", "tcp",
               "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    // Xvfb writes its display number once it accepts clients.
    std::string number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (child < 0 || number.empty()) {
        if (child > 0)
            waitpid(child, nullptr, 0);
        whyNot = failure = "Xvfb did not start (is the xvfb package installed?)";
        return false;
    }
    server = child;
    std::atexit(Stop);
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return true;
}

}  // namespace zorez::testing
