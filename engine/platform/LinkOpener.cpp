/*
 * Checks web links, starts the system browser for the accepted ones and cleans up after the
 * launcher processes. Open runs the check first, then Spawn in system mode, and records the link
 * only if both succeed. Spawn keeps the process id of each launcher it starts; Reap collects those
 * that have exited, before each new launch and at destruction, without waiting for the rest.
 */
#include "engine/platform/LinkOpener.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {
namespace {

// Where char is signed, a byte above 0x7F is negative and fails the first test; where it is
// unsigned, the second test refuses it.
bool IsPrintableAscii(char c) {
    return c > ' ' && c < '\x7f';
}

// The prefix must be in lower case, since only text is folded.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i])
            return false;
    }
    return true;
}

// The link as a log can show it: anything unprintable as \xNN.
std::string Printable(std::string_view link) {
    std::string out;
    // The cast to unsigned char below makes the byte 0xE9 print as \xE9 and not as a negative
    // number.
    for (char c : link) {
        if (c >= ' ' && c < '\x7f')
            out += c;
        else
            out += fmt::format("\\x{:02X}", static_cast<unsigned char>(c));
    }
    return out;
}

}  // namespace

LinkOpener::~LinkOpener() {
    Reap();
}

bool LinkOpener::IsAllowed(std::string_view link) {
    for (char c : link) {
        if (!IsPrintableAscii(c))
            return false;
    }
    std::size_t rest = 0;
    if (StartsWithNoCase(link, "https://"))
        rest = 8;
    else if (StartsWithNoCase(link, "http://"))
        rest = 7;
    else
        return false;
    return link.size() > rest && link[rest] != '/';
}

bool LinkOpener::Open(std::string_view link) {
    if (!IsAllowed(link)) {
        Log::WarningF(
            "[Link] Refused to open '{}': only http and https links without spaces or control "
            "characters are opened.",
            Printable(link));
        return false;
    }
    std::string accepted(link);
    if (_mode == Mode::System && !Spawn(accepted))
        return false;
    _opened.push_back(std::move(accepted));
    return true;
}

bool LinkOpener::Spawn(const std::string& link) {
    Reap();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The browser has no business reading the game's input.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    std::string program = "xdg-open";
    // argv wants writable characters, hence the local copies.
    std::string argument = link;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, which is why strerror gets rc and not errno.
    int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        Log::ErrorF("[Link] Cannot start xdg-open for '{}': {}", link, std::strerror(rc));
        return false;
    }
    _children.push_back(pid);
    return true;
}

void LinkOpener::Reap() {
    std::erase_if(_children, [](pid_t pid) {
        int status = 0;
        pid_t done = waitpid(pid, &status, WNOHANG);
        // waitpid gives 0 while the child still runs, which keeps it listed. ECHILD means there is
        // no such child left to wait for, so its id is dropped too.
        return done == pid || (done < 0 && errno == ECHILD);
    });
}

}  // namespace engine
