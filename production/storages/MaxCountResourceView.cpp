/*
 * Keeps a count and its maximum and pushes changes to an optional text and an optional fill,
 * either at once or over _animDuration.
 */
#include "production/storages/MaxCountResourceView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"

namespace zorez::views::storages {

void MaxCountResourceView::SetCount(int count) {
    _count = count;
    if (auto* view = _view.get()) view->SetCount(count);
    if (auto* progress = _progressTool.get()) progress->SetProgress(GetProgress(count));
}

void MaxCountResourceView::AnimateCount(int to) {
    if (auto* view = _view.get()) view->AnimateCount(to, _animDuration);
    if (auto* progress = _progressTool.get()) progress->SetProgress(GetProgress(to), _animDuration);
    _count = to;
}

void MaxCountResourceView::SetMaxCount(int max) {
    _maxCount = max;
    // Shows the count again so that the fill fits the new maximum: a count of 5 drops from 0.5 to
    // 0.25 when the maximum goes from 10 to 20. The call is virtual, so a derived view refreshes
    // as well.
    SetCount(_count);
}

float MaxCountResourceView::GetProgress(int count) const {
    return _maxCount == 0 ? 0.f : static_cast<float>(count) / static_cast<float>(_maxCount);
}

void MaxCountResourceView::OnCloned(const engine::CloneMap& map) {
    _view = map.Remap(_view);
    _progressTool = map.Remap(_progressTool);
}

void MaxCountResourceView::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_view", _view);
    reader.ComponentRef("_progressTool", _progressTool);
    _animDuration = reader.Float("_animDuration", 0.5f);
    _maxCount = reader.Int("_maxCount", 0);
}

}  // namespace zorez::views::storages
