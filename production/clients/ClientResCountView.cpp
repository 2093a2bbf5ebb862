/*
 * Keeps a list of the items on a carried tray and derives the next free slot from its length. Show
 * appends a pooled item, HideLast drops the newest, and Hide empties the list and ends the
 * carrying pose. Items are deactivated, not destroyed, because they belong to the pool. OnGetOrder
 * brings up the tray and the pose without touching the items.
 */
#include "production/clients/ClientResCountView.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"
#include "engine/tween/Tweens.h"
#include "framework/pool/PoolManager.h"

namespace zorez::views::clients {

const int ClientResCountView::Carring = engine::Animator::StringToHash("Carring");

engine::Transform* ClientResCountView::Transform() const {
    engine::Transform* own = _transform.get();
    return own != nullptr ? own : transform();
}

// With 3 slots, index 5 gives the last slot and -1 the first. The result is local to Transform().
engine::Vector3 ClientResCountView::GetViewPosition(int index) const {
    if (_positions.empty()) return engine::Vector3::Zero();
    const int last = static_cast<int>(_positions.size()) - 1;
    return _positions[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

// In world space, unlike GetViewPosition. Searches from the newest item back, passing over items
// that no longer exist; an empty tray gives the parent's position.
engine::Vector3 ClientResCountView::GetLastPosition() const {
    for (auto it = _resourceViews.rbegin(); it != _resourceViews.rend(); ++it)
        if (engine::Transform* item = it->get()) return item->position();
    return Transform()->position();
}

engine::Vector3 ClientResCountView::GetNextPosition() const { return GetViewPosition(ShownCount()); }

void ClientResCountView::Show(engine::GameObject* resourceTemplate) {
    if (resourceTemplate == nullptr) {
        engine::Log::Error("ClientResCountView '" + gameObject()->name() + "': no item template to show");
        return;
    }
    engine::Transform* key = resourceTemplate->transform();
    engine::Transform* parent = Transform();
    engine::Transform* item = nullptr;
    // The slot is local, so it is converted to world space for the pool. On failure the list stays
    // as it was and the next Show tries the same slot.
    if (!pool::PoolManager::TryGetInstance(item, key, parent->TransformPoint(GetNextPosition()), parent->forward(),
                                           parent))
        return;
    _resourceViews.emplace_back(item);
}

void ClientResCountView::HideLast() {
    if (_resourceViews.empty()) return;
    // Copied before pop_back, which destroys the list's own entry.
    engine::Ref<engine::Transform> last = _resourceViews.back();
    _resourceViews.pop_back();
    if (engine::Transform* item = last.get()) item->gameObject()->SetActive(false);
}

void ClientResCountView::OnGetOrder() {
    if (engine::Animator* animator = _animatorController.get()) animator->SetBool(Carring, true);
    engine::Transform* tray = _trayTransform.get();
    if (tray == nullptr) return;
    tray->gameObject()->SetActive(true);
    // A full-size tray has a squared scale of 3, a tray at 0.1 only 0.03, so one already grown
    // does not pop again.
    if (tray->localScale().SqrMagnitude() > 0.9f) return;
    tray->SetLocalScale(engine::Vector3::One() * 0.1f);
    engine::Tweens::Scale(tray, 1.f, kPopTime).SetEase(engine::Ease::OutBack).SetLink(tray->gameObject());
}

void ClientResCountView::Hide() {
    engine::Transform* parent = Transform();
    // Deactivates every child, listed or not, so anything meant to stay visible must not be placed
    // under this parent.
    for (int i = 0; i < parent->childCount(); ++i) parent->GetChild(i)->gameObject()->SetActive(false);
    _resourceViews.clear();
    if (engine::Transform* tray = _trayTransform.get()) tray->gameObject()->SetActive(false);
    if (engine::Animator* animator = _animatorController.get()) animator->SetBool(Carring, false);
}

void ClientResCountView::OnCloned(const engine::CloneMap& map) {
    _transform = map.Remap(_transform);
    _trayTransform = map.Remap(_trayTransform);
    _animatorController = map.Remap(_animatorController);
    // The copied entries refer to the source's items, which this clone must not hide.
    _resourceViews.clear();
}

void ClientResCountView::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_transform", _transform);
    reader.ComponentRef("_trayTransform", _trayTransform);
    reader.ComponentRef("_animatorController", _animatorController);
    // A missing field keeps the present slots. A malformed slot is reported and left out, so later
    // ones move up by one index.
    if (const nlohmann::json* positions = reader.Raw("_positions")) {
        _positions.clear();
        for (const auto& p : *positions)
            if (p.is_array() && p.size() == 3 && p[0].is_number() && p[1].is_number() && p[2].is_number())
                _positions.push_back({p[0].get<float>(), p[1].get<float>(), p[2].get<float>()});
            else
                reader.Error("_positions", "each slot must be [x, y, z]");
    }
}

}  // namespace zorez::views::clients
