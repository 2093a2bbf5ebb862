#pragma once
// The static facade over the publisher's analytics kit. Without a kit the
// calls go nowhere.
#include <memory>
#include <string_view>

#include "engine/platform/Pubkit.h"

namespace zorez::analytics {

// Gives game code static calls for reporting level, mini-level, tutorial and main-screen events,
// with no object to create because the constructor is deleted. SetKit takes the kit as a shared
// pointer, while Kit() hands out a plain pointer that carries no ownership and can be null, so a
// caller tests it first, as LumoSdkInitializer does.
class DataSender {
public:
    DataSender() = delete;

    static void SetKit(std::shared_ptr<engine::Pubkit> kit);
    static engine::Pubkit* Kit();

    static void LogEvent(std::string_view eventName, const engine::PubkitParameters& parameters);
    static void MiniLevelStarted(int miniMissionID, const engine::PubkitParameters& parameters);
    static void MiniLevelCompleted();
    static void MiniLevelFailed();
    static void LevelUp(int level, const engine::PubkitParameters& additionalParams);
    static void TutorialStep(int missionID, bool isMandatory, int tutorialStepID, std::string_view tutorialName,
                             std::string_view tutorialStepName, std::string_view stepStatus);
    static void ReachedMainScreen(const engine::PubkitParameters& additionalParams);
};

}  // namespace zorez::analytics
