/*
 * Shows an icon and a count, each optional, and remembers the latest count even without a text to
 * show it.
 */
#include "production/storages/ResourceView.h"

#include <string>

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"
#include "engine/tween/Tweens.h"
#include "framework/numbers/CounterTweenExtensions.h"

namespace zorez::views::storages {

void ResourceView::SetIcon(engine::SpritePtr sprite) {
    if (auto* icon = _icon.get()) icon->SetSprite(std::move(sprite));
}

void ResourceView::SetCount(int count) {
    _currentCount = count;
    if (auto* text = _countText.get()) text->SetText(std::to_string(count));
}

void ResourceView::AnimateCount(int from, int to, float duration) {
    engine::Text* text = _countText.get();
    // Set before the null check and the tween, so the stored count is the target from the start,
    // not the number on screen.
    _currentCount = to;
    if (text == nullptr) return;
    // Two counters running on one text would overwrite each other, so the earlier one is stopped
    // first.
    engine::Tweens::Kill(engine::TweenId(text), false);
    numbers::CounterTweenExtensions::DoCounter(text, from, to, duration).SetId(engine::TweenId(text));
}

void ResourceView::OnCloned(const engine::CloneMap& map) {
    _icon = map.Remap(_icon);
    _countText = map.Remap(_countText);
}

void ResourceView::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_icon", _icon);
    reader.ComponentRef("_countText", _countText);
}

}  // namespace zorez::views::storages
