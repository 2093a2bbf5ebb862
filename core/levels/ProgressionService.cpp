/*
 * Turns each added star into progress in the save, pays for the levels reached and then announces
 * the change. The save holds the level and the stars, and _prevLevel remembers the level last
 * announced, so that Dispatch can tell a level-up from a plain star.
 */
#include "core/levels/ProgressionService.h"

#include <limits>

namespace zorez::levels {

ProgressionService::ProgressionService(ProgressionSave& save, const ProgressionData& data,
                                       currencies::CurrencyService& currencyService)
    : _save(&save), _data(&data), _currencyService(&currencyService), _prevLevel(save.Level()) {
    _save->EventDataChangedInEditor.Add(this, &ProgressionService::OnDataChangedInEditor);
}

void ProgressionService::AddStar(engine::Vector3 position) {
    _save->SetStars(_save->Stars() + 1);
    // With thresholds [3, 4], the third star at level 0 leaves 0 stars at level 1. Level 1 is the
    // last, so stars pile up there. The threshold is subtracted before the level rises because it
    // is looked up by the current level.
    while (_save->Stars() >= _data->StarsToLevelUp(Level()) && Level() < _data->LastLevel()) {
        _save->SetStars(_save->Stars() - _data->StarsToLevelUp(Level()));
        _save->SetLevel(Level() + 1);
        Pay(_data->GetLevelRewards(Level() - 1));
    }
    Dispatch(position);
}

std::int32_t ProgressionService::GetTotalStarsCount() const {
    // Summed in 64 bits and capped, as the thresholds together may exceed an int.
    std::int64_t total = StarsCount();
    for (int level = 0; level < Level(); ++level) total += _data->StarsToLevelUp(level);
    return static_cast<std::int32_t>(std::min<std::int64_t>(total, std::numeric_limits<std::int32_t>::max()));
}

void ProgressionService::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _save->EventDataChangedInEditor.Remove(this, &ProgressionService::OnDataChangedInEditor);
}

void ProgressionService::Pay(const std::vector<currencies::Price>& rewards) {
    for (const currencies::Price& price : rewards) _currencyService->Add(price);
}

void ProgressionService::Dispatch(engine::Vector3 position) {
    if (EventProgressionChanged.HasListeners()) {
        EventProgressionChanged.Invoke(ProgressionChangeData{StarsCount(), GetTotalStarsCount(), Level(),
                                                             Level() != _prevLevel, position});
    }
    // Updated even when nobody listens, so a later listener is not told of an old level-up.
    _prevLevel = Level();
}

}  // namespace zorez::levels
