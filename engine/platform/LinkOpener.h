#pragma once
// Opens web links in the system browser.
//
// Only http and https links are opened (the scheme in any letter case, followed
// by "//" and a host), and only when every character is printable ASCII: a
// space, a control character or a byte above 0x7F refuses the link (links are
// expected percent-encoded). A refused link logs a warning and opens nothing.
//
// The browser is started as "xdg-open <link>" through posix_spawnp, without a
// shell, the link being one argument. In recording mode nothing is started and
// the accepted links are only recorded.
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace engine {

class LinkOpener {
public:
    enum class Mode { System, Recording };

    explicit LinkOpener(Mode mode = Mode::System) : _mode(mode) {}
    ~LinkOpener();
    LinkOpener(const LinkOpener&) = delete;
    LinkOpener& operator=(const LinkOpener&) = delete;

    static bool IsAllowed(std::string_view link);

    // True when the link was accepted and handed to the browser (or recorded).
    bool Open(std::string_view link);

    // Every accepted link, in order (in both modes).
    const std::vector<std::string>& OpenedLinks() const { return _opened; }

private:
    bool Spawn(const std::string& link);
    // Collects exited browser launchers so none lingers as a zombie.
    void Reap();

    Mode _mode;
    std::vector<std::string> _opened;
    std::vector<pid_t> _children;
};

}  // namespace engine
