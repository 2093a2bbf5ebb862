/*
 * Follows one grade of one converter and reports progress whenever that grade reaches a new level.
 * OnStarted binds the converter by resource id, then watches the grade the subclass picks; OnEnded
 * drops the wait and the watch, and must run before the quest is destroyed because the callbacks
 * hold a plain this.
 */
#include "guidance/quests/types/ConverterGradeQuest.h"

#include "engine/core/Log.h"
#include "framework/localization/LocalizationManager.h"
#include "production/converters/ConvertersService.h"

namespace zorez::quests {

std::string ConverterGradeQuest::GetDescription() const {
    using localization::LocalizationManager;
    return LocalizationManager::Localize(
        TypeName(), {LocalizationManager::Localize("Machine." + resources::ToString(_resId)), std::to_string(MaxCount())});
}

void ConverterGradeQuest::OnStarted() {
    if (_convertersService == nullptr) {
        engine::Log::ErrorF("{}: ConvertersService is null", TypeName());
        return;
    }
    // A late converter also raises OnEvent at once: the count jumps from 0 to the grade's present
    // level, and no level-up would announce that.
    auto arrived = [this](production::ConverterController& converter) {
        _grade.Watch(Grade(converter), [this] { OnEvent(); });
        OnEvent();
    };
    if (production::ConverterController* converter = _binding.Bind(*_convertersService, _resId, TypeName(), arrived))
        _grade.Watch(Grade(*converter), [this] { OnEvent(); });
}

void ConverterGradeQuest::OnEnded() {
    _binding.Unbind();
    _grade.Stop();
}

engine::Task<> ConverterGradeQuest::ShowPlace(engine::CancellationToken token) {
    return _convertersService->ShowConverter(_resId, token);
}

}  // namespace zorez::quests
