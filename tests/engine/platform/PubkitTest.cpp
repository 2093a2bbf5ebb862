/*
 * Checks that each event call on Pubkit is both written to a log file as one JSON line and kept in
 * memory for Calls(). The fixture gives the kit a fixed clock, so whole lines can be compared,
 * including their time. Small helpers turn parameter maps and log files into vectors for
 * comparison. The last tests cover a log that cannot be written and a setup that is made to fail.
 */
#include "engine/platform/Pubkit.h"

#include <chrono>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/platform/TempDir.h"

namespace engine {
namespace {

using Entries = std::vector<std::pair<std::string, PubkitValue>>;

// Adds the entries one by one, so the map has the order in which they were listed.
PubkitParameters Params(const Entries& entries) {
    PubkitParameters map;
    for (const auto& [key, value] : entries)
        map.Add(key, value);
    return map;
}

// Vectors compare element by element, so comparing the result checks the order as well as the
// content.
Entries ToEntries(const PubkitParameters& map) {
    return Entries(map.begin(), map.end());
}

std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::istringstream in(testing::ReadFile(file));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class PubkitTest : public ::testing::Test {
protected:
    // The clock is replaced before any event is logged, so each line from this kit carries the
    // same time.
    PubkitTest() {
        // 2024-01-02 03:04:05.006 UTC
        kit.SetClock(
            [] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(1704164645006)); });
    }

    // Must stay above the kit, whose path is built from it. It is also destroyed after the kit.
    testing::TempDir dir;
    // Nothing here creates the "save" folder, so the kit has to do so itself.
    Pubkit kit{dir / "save" / "events.jsonl"};
};

TEST_F(PubkitTest, AnEventIsOneJsonLineWithItsParametersInInsertionOrder) {
    PubkitParameters quest = Params({{"Level", 1}, {"QDone", 2}, {"QLevel", 3}, {"QTotalDone", 4}});
    // Parameters added later go behind the existing ones, and the JSON line keeps that order.
    quest.Add("QId", "Quest_7");
    quest.Add("QStatus", "Started");
    kit.LogEvent("Quests", quest, false, false);
    // The file is read while the kit is still alive, so a line must have reached it by the time
    // the call returns.
    auto lines = Lines(kit.LogFile());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0],
              R"({"time":"2024-01-02T03:04:05.006Z","call":"LogEvent","eventName":"Quests","timed":false,)"
              R"("kitInternal":false,"parameters":{"Level":1,"QDone":2,"QLevel":3,"QTotalDone":4,)"
              R"("QId":"Quest_7","QStatus":"Started"}})");
}

TEST_F(PubkitTest, EveryCallIsWrittenAndRecordedInOrder) {
    kit.MiniLevelStarted(3, Params({{"Level", 2}}));
    kit.MiniLevelCompleted();
    kit.MiniLevelFailed();
    // An empty parameter map is still written, as "parameters":{}. Calls that take no parameters,
    // such as MiniLevelCompleted, have no such key at all.
    kit.LevelUp(1, PubkitParameters());
    kit.TutorialStep(1, true, 4, "Level_1", "Step_4", "Completed");
    kit.ReachedMainScreen(Params({{"ratio", 0.5}, {"first", true}}));

    auto lines = Lines(kit.LogFile());
    ASSERT_EQ(lines.size(), 6u);
    const std::string time = R"({"time":"2024-01-02T03:04:05.006Z",)";
    EXPECT_EQ(lines[0], time + R"("call":"MiniLevelStarted","miniMissionID":3,"parameters":{"Level":2}})");
    EXPECT_EQ(lines[1], time + R"("call":"MiniLevelCompleted"})");
    EXPECT_EQ(lines[2], time + R"("call":"MiniLevelFailed"})");
    EXPECT_EQ(lines[3], time + R"("call":"LevelUp","level":1,"parameters":{}})");
    EXPECT_EQ(lines[4],
              time + R"("call":"TutorialStep","missionID":1,"isMandatory":true,"tutorialStepID":4,)"
                     R"("tutorialName":"Level_1","tutorialStepName":"Step_4","stepStatus":"Completed"})");
    EXPECT_EQ(lines[5], time + R"("call":"ReachedMainScreen","parameters":{"ratio":0.5,"first":true}})");

    const auto& calls = kit.Calls();
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].name, "MiniLevelStarted");
    // The fixed arguments of a call are kept apart from the free parameters. In the JSON line the
    // arguments are top-level keys, while the parameters are nested in their own object.
    EXPECT_EQ(ToEntries(calls[0].arguments), (Entries{{"miniMissionID", 3}}));
    EXPECT_EQ(ToEntries(calls[0].parameters), (Entries{{"Level", 2}}));
    EXPECT_EQ(calls[3].name, "LevelUp");
    EXPECT_TRUE(calls[3].parameters.Empty());
    EXPECT_EQ(ToEntries(calls[4].arguments), (Entries{{"missionID", 1},
                                                      {"isMandatory", true},
                                                      {"tutorialStepID", 4},
                                                      {"tutorialName", "Level_1"},
                                                      {"tutorialStepName", "Step_4"},
                                                      {"stepStatus", "Completed"}}));
}

TEST_F(PubkitTest, AwkwardTextStaysOnOneLineAndTheLogIsAppended) {
    // The line break has to be written as an escape, or the event would take two lines. The bytes
    // that are not valid UTF-8 must not make the call throw or lose the event.
    kit.LogEvent("Odd", Params({{"text", "line\nbreak \"quoted\""}, {"bad utf8", "\xFF\xFE"}}), false, false);
    {
        // A second kit opens the same file while the first still exists, and must add to it rather
        // than empty it.
        Pubkit again(kit.LogFile());
        again.MiniLevelCompleted();
    }
    auto lines = Lines(kit.LogFile());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find(R"("text":"line\nbreak \"quoted\"")"), std::string::npos);
    EXPECT_NE(lines[1].find(R"("call":"MiniLevelCompleted")"), std::string::npos);
}

TEST_F(PubkitTest, AnUnwritableLogIsReportedAndCallsAreStillRecorded) {
    // An ordinary file takes the place of the parent folder, so the log below it cannot be
    // created.
    testing::WriteFile(dir / "blocker", "a file where the folder should be");
    LogCapture log;
    Pubkit broken(dir / "blocker" / "events.jsonl");
    broken.MiniLevelCompleted();
    EXPECT_TRUE(log.Contains(LogLevel::Error, (dir / "blocker" / "events.jsonl").string()));
    // The recorded list does not depend on the file, so the call is kept although nothing could be
    // written.
    EXPECT_EQ(broken.Calls().size(), 1u);
}

TEST_F(PubkitTest, SetupFailsWithTheGivenMessage) {
    kit.SetSetupFailure("no network");
    // EXPECT_THROW checks only the type. The inner handler checks the message and throws again, so
    // the outer check still sees the exception.
    EXPECT_THROW(
        {
            try {
                kit.Setup();
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "no network");
                throw;
            }
        },
        std::runtime_error);
    // A failed Setup leaves the kit not set up, and a later call on the same object can still
    // succeed.
    EXPECT_FALSE(kit.IsSetUp());
    kit.SetSetupFailure("");
    kit.Setup();
    EXPECT_TRUE(kit.IsSetUp());
}

}  // namespace
}  // namespace engine
