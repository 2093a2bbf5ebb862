/*
 * Every line passes through Write, which copies it into each registered LogCapture and then,
 * unless the console is switched off, hands it to a single spdlog logger. The capture list, the
 * logger and the switch are function-local statics, set up on first use.
 */
#include "engine/core/Log.h"

#include <algorithm>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {
namespace {

// Holds plain pointers without owning them; each capture adds itself when built and takes itself
// out when destroyed.
std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> captures;
    return captures;
}

std::shared_ptr<spdlog::logger>& Console() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        // spdlog throws if a logger name is registered twice, so this must run only once.
        auto l = spdlog::stderr_color_st("zorez");
        l->set_pattern("[%L] %v");
        return l;
    }();
    return logger;
}

bool& ConsoleEnabled() {
    static bool enabled = true;
    return enabled;
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    for (LogCapture* c : Captures()) c->_entries.push_back({level, std::string(text)});
    if (!ConsoleEnabled()) return;
    switch (level) {
        // The text goes in as an argument, not as the format, so braces in it print literally.
        case LogLevel::Info: Console()->info("{}", text); break;
        case LogLevel::Warning: Console()->warn("{}", text); break;
        case LogLevel::Error: Console()->error("{}", text); break;
    }
}

void Log::SetConsoleEnabled(bool enabled) { ConsoleEnabled() = enabled; }

LogCapture::LogCapture() { Captures().push_back(this); }

LogCapture::~LogCapture() {
    auto& c = Captures();
    // Removes by address, so captures may end in any order.
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const LogEntry& e) {
        return e.level == level && e.text.find(text) != std::string::npos;
    });
}

int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(std::count_if(_entries.begin(), _entries.end(), [&](const LogEntry& e) {
        // Counts lines, not occurrences: "a" in "banana" adds one.
        return e.text.find(text) != std::string::npos;
    }));
}

}  // namespace engine
