#pragma once
// Stand-in for the publisher's analytics and game-progression kit.
//
// Every call is recorded in memory (for tests) and appended as one JSON line to
// the events log: {"time": UTC ISO 8601, "call": operation name, the call's own
// arguments by name, then "parameters": the parameter map in insertion order}.
// A log that cannot be opened or written is reported once and the calls are
// still recorded.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace engine {

using PubkitValue = std::variant<std::string, int, double, bool>;
// The log line lists the entries in the map's order.
using PubkitParameters = OrderedMap<std::string, PubkitValue>;

struct PubkitCall {
    // The operation: "Setup", "LogEvent", "MiniLevelStarted", "MiniLevelCompleted",
    // "MiniLevelFailed", "LevelUp", "TutorialStep" or "ReachedMainScreen".
    std::string name;
    // The operation's own arguments by parameter name, in call order.
    PubkitParameters arguments;
    PubkitParameters parameters;
};

class Pubkit {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // An empty logFile keeps the calls in memory only.
    explicit Pubkit(std::filesystem::path logFile = {});
    ~Pubkit();
    Pubkit(const Pubkit&) = delete;
    Pubkit& operator=(const Pubkit&) = delete;

    // The kit's core set-up; throws std::runtime_error with the message set by SetSetupFailure.
    void Setup();
    bool IsSetUp() const { return _isSetUp; }

    void LogEvent(std::string_view eventName, const PubkitParameters& parameters, bool timed,
                  bool kitInternal);
    void MiniLevelStarted(int miniMissionID, const PubkitParameters& parameters);
    void MiniLevelCompleted();
    void MiniLevelFailed();
    void LevelUp(int level, const PubkitParameters& additionalParams);
    void TutorialStep(int missionID, bool isMandatory, int tutorialStepID, std::string_view tutorialName,
                      std::string_view tutorialStepName, std::string_view stepStatus);
    void ReachedMainScreen(const PubkitParameters& additionalParams);

    const std::vector<PubkitCall>& Calls() const { return _calls; }
    void ClearCalls() { _calls.clear(); }
    const std::filesystem::path& LogFile() const { return _logFile; }

    // Test hooks: a non-empty message makes Setup fail with it; the clock stamps the log lines.
    void SetSetupFailure(std::string message) { _setupFailure = std::move(message); }
    void SetClock(Clock clock) { _clock = std::move(clock); }

private:
    void Record(std::string name, PubkitParameters arguments, const PubkitParameters* parameters);
    void Append(const std::string& line);

    std::filesystem::path _logFile;
    int _fd = -1;
    bool _logFailed = false;
    bool _isSetUp = false;
    std::string _setupFailure;
    Clock _clock;
    std::vector<PubkitCall> _calls;
};

}  // namespace engine
