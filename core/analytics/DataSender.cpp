/*
 * Gives the analytics code one static way to reach a kit shared by the whole process. SetKit puts
 * the kit in a single slot, and each sending call looks there and forwards its arguments. With no
 * kit set the call does nothing, and the event is dropped, not kept for later.
 */
#include "core/analytics/DataSender.h"

namespace zorez::analytics {
namespace {

// A static inside a function is made on first use, so it is ready even for callers that run during
// static initialisation.
std::shared_ptr<engine::Pubkit>& KitSlot() {
    static std::shared_ptr<engine::Pubkit> kit;
    return kit;
}

}  // namespace

// Replaces the slot's reference to the previous kit; passing null turns sending off.
void DataSender::SetKit(std::shared_ptr<engine::Pubkit> kit) { KitSlot() = std::move(kit); }

// The pointer is borrowed and may dangle after the next SetKit.
engine::Pubkit* DataSender::Kit() { return KitSlot().get(); }

void DataSender::LogEvent(std::string_view eventName, const engine::PubkitParameters& parameters) {
    if (auto* kit = Kit()) kit->LogEvent(eventName, parameters, false, false);
}

void DataSender::MiniLevelStarted(int miniMissionID, const engine::PubkitParameters& parameters) {
    if (auto* kit = Kit()) kit->MiniLevelStarted(miniMissionID, parameters);
}

void DataSender::MiniLevelCompleted() {
    if (auto* kit = Kit()) kit->MiniLevelCompleted();
}

void DataSender::MiniLevelFailed() {
    if (auto* kit = Kit()) kit->MiniLevelFailed();
}

void DataSender::LevelUp(int level, const engine::PubkitParameters& additionalParams) {
    if (auto* kit = Kit()) kit->LevelUp(level, additionalParams);
}

void DataSender::TutorialStep(int missionID, bool isMandatory, int tutorialStepID, std::string_view tutorialName,
                              std::string_view tutorialStepName, std::string_view stepStatus) {
    if (auto* kit = Kit())
        kit->TutorialStep(missionID, isMandatory, tutorialStepID, tutorialName, tutorialStepName, stepStatus);
}

void DataSender::ReachedMainScreen(const engine::PubkitParameters& additionalParams) {
    if (auto* kit = Kit()) kit->ReachedMainScreen(additionalParams);
}

}  // namespace zorez::analytics
