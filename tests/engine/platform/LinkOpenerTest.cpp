/*
 * Checks which links LinkOpener accepts and what happens to them in its two modes. Recording mode
 * keeps accepted links in a list, while the default mode starts the xdg-open program found on
 * PATH. The tests for the default mode therefore change PATH, which belongs to the whole process,
 * and put it back afterwards.
 */
#include "engine/platform/LinkOpener.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/platform/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct LinkCase {
    const char* link;
    bool allowed;
};

TEST(LinkOpenerTest, OnlyPlainHttpAndHttpsLinksAreAllowed) {
    // The scheme may be in any case but must be http or https, followed by two slashes and a host
    // that is not empty. Spaces, control characters and bytes outside ASCII are refused anywhere
    // in the link, even at its ends. Text that starts with a dash is refused too, as a program
    // could read it as an option.
    const LinkCase cases[] = {
        {"https://example.com/invite/AbC123", true},
        {"http://example.com", true},
        {"HTTPS://Example.com/x?y=1&z=%20", true},
        {"HtTp://example.com", true},
        {"", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"http://x y", false},
        {"-flag", false},
        {"--new-window=https://example.com", false},
        {"https://", false},
        {"http:///etc/passwd", false},
        {"https:example.com", false},
        {"ftp://example.com", false},
        {" https://example.com", false},
        {"https://example.com\n", false},
        {"https://example.com\tx", false},
        {"https://exa\x7fmple.com", false},
        {"https://ex\xC3\xA4mple.com", false},
        {"httpsx://example.com", false},
    };
    for (const LinkCase& c : cases)
        EXPECT_EQ(LinkOpener::IsAllowed(c.link), c.allowed) << c.link;
}

TEST(LinkOpenerTest, RecordingModeRecordsAcceptedLinksAndWarnsAboutTheRest) {
    LinkOpener opener(LinkOpener::Mode::Recording);
    LogCapture log;
    EXPECT_TRUE(opener.Open("https://example.com/a"));
    EXPECT_FALSE(opener.Open("javascript:alert(1)"));
    EXPECT_FALSE(opener.Open("https://x\ny"));
    EXPECT_TRUE(opener.Open("http://example.com/b"));

    EXPECT_EQ(opener.OpenedLinks(),
              (std::vector<std::string>{"https://example.com/a", "http://example.com/b"}));
    // Refused are the script link and the one with a line break. Neither appears among the opened
    // links.
    EXPECT_EQ(log.Count("[Link] Refused"), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "javascript:alert(1)"));
    // The line break is shown, not written raw into the log.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "https://x\\x0Ay"));
}

// Puts a directory first on PATH for the lifetime of the object.
class PathPrefix {
public:
    // The old value stays behind the new directory, so ordinary commands are still found. The fake
    // xdg-open needs this, as it runs mv.
    explicit PathPrefix(const fs::path& dir) {
        const char* old = std::getenv("PATH");
        _old = old != nullptr ? old : "";
        setenv("PATH", (dir.string() + ":" + _old).c_str(), 1);
    }
    ~PathPrefix() { setenv("PATH", _old.c_str(), 1); }
    // A copy would put PATH back a second time, when its own lifetime ends.
    PathPrefix(const PathPrefix&) = delete;
    PathPrefix& operator=(const PathPrefix&) = delete;

private:
    std::string _old;
};

TEST(LinkOpenerTest, SystemModeHandsTheLinkToXdgOpenAsOneArgumentWithoutAShell) {
    testing::TempDir dir;
    fs::path out = dir / "args.txt";
    fs::path script = dir / "xdg-open";
    // This fake xdg-open writes its argument count and first argument to a temporary name, then
    // renames the file. The test waits for the final name, so it cannot read a half-written
    // result.
    testing::WriteFile(script, "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"" + out.string() +
                                   ".tmp\"\nmv \"" + out.string() + ".tmp\" \"" + out.string() + "\"\n");
    // The script has to be executable to be started through PATH.
    fs::permissions(script, fs::perms::owner_all);
    PathPrefix path(dir.Path());

    // Shell syntax in a link must reach the browser as text, never run.
    const std::string link = "https://example.com/?a=1&b=$(touch${IFS}" + (dir / "pwned").string() + ")";
    LinkOpener opener;
    ASSERT_TRUE(opener.Open(link));
    // Open can return before the script has finished, so wait up to 500 times 10 ms, about 5 s.
    for (int i = 0; i < 500 && !fs::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));

    // The leading 1 is the argument count: the link arrived whole and was not split or expanded.
    EXPECT_EQ(testing::ReadFile(out), "1|" + link);
    EXPECT_FALSE(fs::exists(dir / "pwned"));
}

TEST(LinkOpenerTest, AMissingXdgOpenIsReportedNotRecorded) {
    testing::TempDir dir;
    const char* old = std::getenv("PATH");
    std::string saved = old != nullptr ? old : "";
    // PATH now holds only an empty directory, so no xdg-open can be found, even on a machine that
    // has one.
    setenv("PATH", dir.Path().c_str(), 1);
    LogCapture log;
    LinkOpener opener;
    bool opened = opener.Open("https://example.com");
    // Restored before the checks, so nothing later runs with the narrowed PATH.
    setenv("PATH", saved.c_str(), 1);

    EXPECT_FALSE(opened);
    EXPECT_TRUE(opener.OpenedLinks().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "xdg-open"));
}

}  // namespace
}  // namespace engine
