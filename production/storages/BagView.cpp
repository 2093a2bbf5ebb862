/*
 * Scales a bag with its fill level and shows a marker while it is full. SetSize drives both: it
 * replaces the bag's scale tween and hands the full state to SetMaxSizeIndicatorActive, which acts
 * only when that state changes. Each tween carries the id of the transform it moves, so the next
 * one can kill it first. Awake puts the own transform in place of a bag or container reference
 * that was not set.
 */
#include "production/storages/BagView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"
#include "engine/tween/Tweens.h"

namespace zorez::views::storages {

namespace {

constexpr float kHiddenIndicatorScale = 0.1f;

}  // namespace

void BagView::Awake() {
    if (_bagTransform.get() == nullptr) _bagTransform = engine::Ref<engine::Transform>(transform());
    if (_itemsContainer.get() == nullptr) _itemsContainer = engine::Ref<engine::Transform>(transform());
}

engine::Transform* BagView::Transform() const {
    engine::Transform* container = _itemsContainer.get();
    return container ? container : transform();
}

void BagView::SetSize(std::int32_t currentSize, std::int32_t maxSize) {
    if (engine::Transform* bag = _bagTransform.get()) {
        engine::Tweens::Kill(engine::TweenId(bag), true);
        // A bag without room shows as full rather than dividing by zero.
        const double fill =
            maxSize > 0 ? static_cast<double>(currentSize) / static_cast<double>(maxSize) : 1.0;
        // Linear from 1 when empty to _maxScale when full: with a maximum scale of 3, 5 items of
        // 10 give (3 - 1) * 0.5 + 1 = 2.
        const auto scale = static_cast<float>((static_cast<double>(_maxScale) - 1.0) * fill + 1.0);
        engine::Tweens::Scale(bag, scale, _scaleDuration)
            .SetDelay(_delay)
            .SetEase(engine::Ease::OutBack)
            .SetId(engine::TweenId(bag));
    }
    SetMaxSizeIndicatorActive(currentSize >= maxSize);
}

void BagView::SetMaxSizeIndicatorActive(bool isActive) {
    engine::Transform* indicator = _maxSizeIndicatorTransform.get();
    // _currentState starts empty, which equals neither true nor false, so the first call with an
    // indicator goes through and brings the marker in line with the bag.
    if (indicator == nullptr || _currentState == isActive) return;
    _currentState = isActive;
    engine::Tweens::Kill(engine::TweenId(indicator), false);
    if (isActive) {
        indicator->gameObject()->SetActive(true);
        engine::Tweens::Scale(indicator, 1.f, _indicatorShowDuration)
            .SetEase(engine::Ease::OutBack)
            .SetId(engine::TweenId(indicator));
        return;
    }
    engine::GameObject* marker = indicator->gameObject();
    // The marker is switched off only when the tween completes; doing it at once would hide the
    // shrinking.
    engine::Tweens::Scale(indicator, kHiddenIndicatorScale, _indicatorShowDuration)
        .SetEase(engine::Ease::InBack)
        .SetId(engine::TweenId(indicator))
        .OnComplete([marker] { marker->SetActive(false); });
}

void BagView::OnCloned(const engine::CloneMap& map) {
    _bagTransform = map.Remap(_bagTransform);
    _itemsContainer = map.Remap(_itemsContainer);
    _maxSizeIndicatorTransform = map.Remap(_maxSizeIndicatorTransform);
}

void BagView::Deserialize(engine::SceneReader& reader) {
    _indicatorShowDuration = reader.Float("_indicatorShowDuration", 0.4f);
    _maxScale = reader.Float("_maxScale", 3.f);
    _delay = reader.Float("_delay", 0.5f);
    _scaleDuration = reader.Float("_scaleDuration", 0.3f);
    auto transformOf = [&reader](const char* field, engine::Ref<engine::Transform>& target) {
        reader.ObjectRef(field, [&target](engine::GameObject* g) { target = engine::Ref(g->transform()); });
    };
    transformOf("_bagTransform", _bagTransform);
    transformOf("_itemsContainer", _itemsContainer);
    transformOf("_maxSizeIndicatorTransform", _maxSizeIndicatorTransform);
}

}  // namespace zorez::views::storages
