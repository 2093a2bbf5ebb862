/*
 * Keeps one canvas group per day and moves between them with alpha tweens. Show picks the index
 * and starts up to two fades, and Fade runs each under the group's own address as tween id, so
 * fades on different groups do not disturb one another. The current day is updated at once, not
 * when the fades end.
 */
#include "framework/ui/tools/DayBloodShower.h"

#include <algorithm>

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"
#include "engine/tween/Tweens.h"

namespace zorez::ui::tools {

void DayBloodShower::SetGroups(std::vector<engine::CanvasGroup*> groups, float fadeDuration) {
    _canvasGroups.clear();
    for (auto* g : groups)
        _canvasGroups.emplace_back(g);
    _fadeDuration = fadeDuration;
}

void DayBloodShower::Start() {
    for (const auto& group : _canvasGroups)
        if (engine::CanvasGroup* g = group.get())
            g->SetAlpha(0.f);
}

void DayBloodShower::Show(int day) {
    if (_canvasGroups.empty())
        return;
    // With three groups, day 7 becomes 2 and day -1 becomes 0. The empty list is turned away
    // first, because the upper bound would otherwise be -1.
    day = std::clamp(day, 0, static_cast<int>(_canvasGroups.size()) - 1);
    if (day == _currentDay)
        return;
    // The stored day can come from scene data or outlive a longer list, so it may match no group;
    // then only the fade-in runs.
    if (_currentDay >= 0 && _currentDay < static_cast<int>(_canvasGroups.size()))
        Fade(_canvasGroups[static_cast<std::size_t>(_currentDay)].get(), 0.f);
    Fade(_canvasGroups[static_cast<std::size_t>(day)].get(), 1.f);
    _currentDay = day;
}

void DayBloodShower::Fade(engine::CanvasGroup* group, float alpha) {
    if (!group)
        return;
    // Stops an unfinished fade on this group, so two tweens never write its alpha in opposite
    // directions. The new one reads the present alpha as its start.
    engine::Tweens::Kill(group);
    engine::Ref<engine::CanvasGroup> ref(group);
    engine::Tweens::To<float>([ref] { return ref ? ref->alpha() : 0.f; },
                              [ref](float a) {
                                  if (engine::CanvasGroup* g = ref.get())
                                      g->SetAlpha(a);
                              },
                              alpha, _fadeDuration)
        .SetId(group)
        .SetLink(group->gameObject());
}

void DayBloodShower::Deserialize(engine::SceneReader& reader) {
    // The returned count sizes the list and the callback writes to slot i, so the callback relies
    // on running after the resize.
    _canvasGroups.resize(reader.ObjectRefs("_canvasGroups", [this](std::size_t i, engine::GameObject* g) {
        _canvasGroups[i] = engine::Ref<engine::CanvasGroup>(g->GetComponent<engine::CanvasGroup>());
    }));
    _fadeDuration = reader.Float("_fadeDuration", _fadeDuration);
    _currentDay = reader.Int("_currentDay", _currentDay);
}

void DayBloodShower::OnCloned(const engine::CloneMap& map) {
    for (auto& g : _canvasGroups)
        g = map.Remap(g);
}

}  // namespace zorez::ui::tools
