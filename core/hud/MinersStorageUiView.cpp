/*
 * Runs a panel that hands out a fixed pool of buttons to resource kinds as their counts arrive. A
 * count for a known kind is animated on its button, while a new kind takes the first inactive
 * button, which is then recorded in _viewsById. Initialize has to come before the first count,
 * since it marks the buttons free and supplies the icons. Clicks on the buttons are passed on to
 * the panel's own event while the panel is enabled.
 */
#include "core/hud/MinersStorageUiView.h"

#include "core/hud/HudFields.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"
#include "engine/tween/Tweens.h"

namespace zorez::views::hud {

void MinersStorageUiView::SetParts(ui::tools::OverlayWorldUIFollower* uiFollower,
                                   const std::vector<ResourceButtonView*>& resourceViews) {
    // While the component is enabled, the old buttons are unsubscribed before the list changes and
    // the new ones subscribed after; otherwise handlers would stay on buttons the panel no longer
    // holds.
    const bool subscribed = isActiveAndEnabled();
    if (subscribed) OnDisable();
    _uiFollower = engine::Ref<ui::tools::OverlayWorldUIFollower>(uiFollower);
    _resourceViews.clear();
    for (ResourceButtonView* v : resourceViews) _resourceViews.emplace_back(v);
    if (subscribed) OnEnable();
}

void MinersStorageUiView::Initialize(engine::Transform* target, const zorez::resources::ResVisualData& visualData) {
    for (const auto& view : _resourceViews)
        if (ResourceButtonView* v = view.get()) v->gameObject()->SetActive(false);
    if (ui::tools::OverlayWorldUIFollower* f = _uiFollower.get()) f->SetTarget(target);
    _visualData = &visualData;
}

void MinersStorageUiView::SetActive(bool active) {
    if (ui::tools::OverlayWorldUIFollower* f = _uiFollower.get()) f->UpdatePosition();
    engine::Transform* t = transform();
    if (t == nullptr) return;
    // Stops a shrink still under way, whose completion would otherwise deactivate a panel that has
    // just been shown again.
    engine::Tweens::Kill(t);
    if (active) {
        gameObject()->SetActive(true);
        t->SetLocalScale(engine::Vector3::One() * kHiddenScale);
        engine::Tweens::Scale(t, 1.f, kScaleDuration).SetEase(engine::Ease::OutBack).SetId(t);
    } else {
        engine::Tweens::Scale(t, kHiddenScale, kScaleDuration)
            .SetEase(engine::Ease::InBack)
            .SetId(t)
            .OnComplete([this] { gameObject()->SetActive(false); });
    }
}

void MinersStorageUiView::UpdateCount(zorez::resources::ResId id, int count) {
    const engine::Ref<ResourceButtonView>* found = _viewsById.Find(id);
    if (found != nullptr) {
        if (ResourceButtonView* v = found->get()) v->AnimateCount(v->CurrentCount(), count, kCountDuration);
        return;
    }
    AddButton(id, count);
}

// The inactive state is what marks a button as free: with the first two of three active, a new
// kind gets the third. With none free nothing is recorded, so the next count for that kind tries
// again.
void MinersStorageUiView::AddButton(zorez::resources::ResId id, int count) {
    if (_viewsById.Contains(id)) return;
    for (const auto& view : _resourceViews) {
        ResourceButtonView* v = view.get();
        if (v == nullptr || v->gameObject()->activeSelf()) continue;
        // Filled in before it is activated, so the button appears with its own icon and count.
        v->Initialize(id, _visualData != nullptr ? _visualData->GetIcon(id) : engine::SpritePtr{}, count);
        v->gameObject()->SetActive(true);
        _viewsById.Set(id, view);
        return;
    }
}

void MinersStorageUiView::SetMaxCount(int maxCount) {
    for (const auto& view : _resourceViews)
        if (ResourceButtonView* v = view.get()) v->SetMaxCount(maxCount);
}

ResourceButtonView* MinersStorageUiView::GetButton(zorez::resources::ResId id) const {
    const engine::Ref<ResourceButtonView>* found = _viewsById.Find(id);
    if (found == nullptr || found->get() == nullptr) {
        engine::Log::Error("MinersStorageUiView doesn't contain " + zorez::resources::ToString(id));
        return nullptr;
    }
    return found->get();
}

void MinersStorageUiView::OnEnable() {
    for (const auto& view : _resourceViews)
        if (ResourceButtonView* v = view.get()) v->EventClicked.Add(this, &MinersStorageUiView::OnResourceClicked);
}

void MinersStorageUiView::OnDisable() {
    for (const auto& view : _resourceViews)
        if (ResourceButtonView* v = view.get()) v->EventClicked.Remove(this, &MinersStorageUiView::OnResourceClicked);
}

void MinersStorageUiView::OnResourceClicked(zorez::resources::ResId id) {
    if (EventResourceClicked.HasListeners()) EventResourceClicked(id);
}

void MinersStorageUiView::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_uiFollower", _uiFollower);
    HudFields::ReadList(reader, "_resourceViews", _resourceViews);
}

}  // namespace zorez::views::hud
