/*
 * Records each analytics call in memory and, when a log file is open, also writes it there as a
 * line of JSON. The public operations pack their arguments into an ordered map and hand them to
 * Record, which builds the line, has Append write it and then stores the call. Trouble with the
 * log does not stop the recording: if the file did not open, the descriptor stays at -1 and the
 * writing is skipped, and a failed write is reported once per object.
 */
#include "engine/platform/Pubkit.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <initializer_list>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const PubkitValue& value) {
    // The value takes the JSON type of whichever alternative the variant holds, so true is written
    // as true and not as 1.
    return std::visit([](const auto& v) { return Json(v); }, value);
}

Json ToJson(const PubkitParameters& parameters) {
    // ordered_json keeps keys in insertion order, where plain nlohmann::json would sort them.
    Json object = Json::object();
    for (const auto& [key, value] : parameters)
        object[key] = ToJson(value);
    return object;
}

std::string IsoUtc(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    // floor rounds towards the past even before 1970, so the remainder is never negative: -1 ms
    // becomes second -1 plus 999 ms.
    auto seconds = floor<std::chrono::seconds>(time);
    auto millis = duration_cast<milliseconds>(time - seconds).count();
    std::time_t t = system_clock::to_time_t(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    // tm_year counts from 1900 and tm_mon from 0, hence the additions.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", tm.tm_year + 1900, tm.tm_mon + 1,
                       tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, millis);
}

PubkitParameters Arguments(std::initializer_list<std::pair<const char*, PubkitValue>> entries) {
    PubkitParameters arguments;
    for (const auto& [name, value] : entries)
        arguments.Add(name, value);
    return arguments;
}

}  // namespace

Pubkit::Pubkit(std::filesystem::path logFile)
    : _logFile(std::move(logFile)), _clock([] { return std::chrono::system_clock::now(); }) {
    // With _fd left at -1, Record skips the file.
    if (_logFile.empty())
        return;
    // The error code is not examined: if the folder could not be made, open fails below and
    // reports the problem.
    std::error_code ec;
    if (_logFile.has_parent_path())
        std::filesystem::create_directories(_logFile.parent_path(), ec);
    // O_APPEND adds to what the file already holds, and O_CLOEXEC keeps the descriptor from
    // programs the game starts.
    _fd = ::open(_logFile.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (_fd < 0) {
        _logFailed = true;
        Log::ErrorF("[Pubkit] Cannot open the events log '{}': {}; events are not written.",
                    _logFile.string(), std::strerror(errno));
    }
}

Pubkit::~Pubkit() {
    if (_fd >= 0)
        ::close(_fd);
}

void Pubkit::Setup() {
    // Recording comes first, so a Setup that throws still appears among the calls, while IsSetUp
    // keeps its value.
    Record("Setup", {}, nullptr);
    if (!_setupFailure.empty())
        throw std::runtime_error(_setupFailure);
    _isSetUp = true;
}

void Pubkit::LogEvent(std::string_view eventName, const PubkitParameters& parameters, bool timed,
                      bool kitInternal) {
    // A string_view does not convert implicitly to std::string, so the name is converted by hand.
    Record("LogEvent",
           Arguments({{"eventName", std::string(eventName)}, {"timed", timed}, {"kitInternal", kitInternal}}),
           &parameters);
}

void Pubkit::MiniLevelStarted(int miniMissionID, const PubkitParameters& parameters) {
    Record("MiniLevelStarted", Arguments({{"miniMissionID", miniMissionID}}), &parameters);
}

void Pubkit::MiniLevelCompleted() {
    Record("MiniLevelCompleted", {}, nullptr);
}

void Pubkit::MiniLevelFailed() {
    Record("MiniLevelFailed", {}, nullptr);
}

void Pubkit::LevelUp(int level, const PubkitParameters& additionalParams) {
    Record("LevelUp", Arguments({{"level", level}}), &additionalParams);
}

void Pubkit::TutorialStep(int missionID, bool isMandatory, int tutorialStepID, std::string_view tutorialName,
                          std::string_view tutorialStepName, std::string_view stepStatus) {
    Record("TutorialStep",
           Arguments({{"missionID", missionID},
                      {"isMandatory", isMandatory},
                      {"tutorialStepID", tutorialStepID},
                      {"tutorialName", std::string(tutorialName)},
                      {"tutorialStepName", std::string(tutorialStepName)},
                      {"stepStatus", std::string(stepStatus)}}),
           nullptr);
}

void Pubkit::ReachedMainScreen(const PubkitParameters& additionalParams) {
    Record("ReachedMainScreen", {}, &additionalParams);
}

void Pubkit::Record(std::string name, PubkitParameters arguments, const PubkitParameters* parameters) {
    if (_fd >= 0) {
        Json line = Json::object();
        line["time"] = IsoUtc(_clock());
        line["call"] = name;
        // Arguments sit at the top level and parameters in an object of their own, so one name can
        // occur in both.
        for (const auto& [key, value] : arguments)
            line[key] = ToJson(value);
        // A null pointer leaves "parameters" out of the line, while an empty map is written as {}.
        // In the stored call both become an empty map.
        if (parameters != nullptr)
            line["parameters"] = ToJson(*parameters);
        // Text that is not valid UTF-8 is written with replacement characters rather than failing.
        Append(line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n");
    }
    // name and arguments are moved away here, so the line has to be built before this.
    _calls.push_back(
        {std::move(name), std::move(arguments), parameters != nullptr ? *parameters : PubkitParameters{}});
}

void Pubkit::Append(const std::string& line) {
    std::size_t written = 0;
    while (written < line.size()) {
        // write may take only part of the line: if 60 of 100 bytes go out, the next round sends
        // the remaining 40 from offset 60.
        ssize_t n = ::write(_fd, line.data() + written, line.size() - written);
        // A signal interrupted the call before anything was written, so it is simply repeated.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // The flag silences only the message; later calls still try to write.
            if (!_logFailed) {
                _logFailed = true;
                Log::ErrorF("[Pubkit] Cannot write the events log '{}': {}", _logFile.string(),
                            n < 0 ? std::strerror(errno) : "nothing written");
            }
            return;
        }
        written += static_cast<std::size_t>(n);
    }
}

}  // namespace engine
