/*
 * Ties a quest to whichever grade its subclass returns from Grade(). Starting it attaches a watch
 * whose callback raises OnEvent, and Count reads the level afresh, so no progress is stored here.
 * Without a grade it counts 0 and the start only logs an error.
 */
#include "guidance/quests/types/WorkersGradeQuest.h"

#include "engine/core/Log.h"
#include "framework/localization/LocalizationManager.h"
#include "upgrades/places/LockedPlacesService.h"

namespace zorez::quests {

namespace {

constexpr float kShowPlaceSeconds = 3.f;

}  // namespace

std::int32_t WorkersGradeQuest::Count() const {
    const upgrades::ILevelUpService<>* grade = Grade();
    return grade != nullptr ? grade->CurrentLevel() : 0;
}

std::string WorkersGradeQuest::GetDescription() const {
    // A target level of 5 passes "5" as the text's one argument.
    return localization::LocalizationManager::Localize(TypeName(), {std::to_string(MaxCount())});
}

void WorkersGradeQuest::OnStarted() {
    upgrades::ILevelUpService<>* grade = Grade();
    if (grade == nullptr) {
        engine::Log::ErrorF("{}: {} is null", TypeName(), ServiceName());
        return;
    }
    _grade.Watch(*grade, [this] { OnEvent(); });
}

engine::Task<> WorkersGradeQuest::ShowPlace(engine::CancellationToken token) {
    return _lockedPlacesService->ShowPlace(Place(), kShowPlaceSeconds, engine::DelayType::DeltaTime, token);
}

}  // namespace zorez::quests
