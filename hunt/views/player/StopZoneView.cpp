/*
 * Shows whether the player is inside the zone by scaling the object and swapping two groups of
 * objects. Both player callbacks end in ShowZone, which may be called again while an earlier scale
 * tween still runs.
 */
#include "hunt/views/player/StopZoneView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace zorez::views::player {
namespace {

constexpr float kInZoneScale = 1.2f;
constexpr float kScaleDuration = 0.3f;

void ReadObjects(engine::SceneReader& reader, const char* field, std::vector<engine::Ref<engine::GameObject>>& objects) {
    // The returned count sizes the list, and the callback writes by index, so it relies on running
    // after the resize. The list is captured by reference and must outlive the reading.
    objects.resize(reader.ObjectRefs(field, [&objects](std::size_t i, engine::GameObject* g) {
        objects[i] = engine::Ref<engine::GameObject>(g);
    }));
}

void Remap(const engine::CloneMap& map, std::vector<engine::Ref<engine::GameObject>>& objects) {
    for (auto& object : objects) object = map.Remap(object);
}

}  // namespace

engine::Vector3 StopZoneView::Position() const { return transform()->position(); }

void StopZoneView::SetActive(bool isActive) { gameObject()->SetActive(isActive); }

void StopZoneView::ShowZone(bool isInside) {
    engine::Transform* t = transform();
    // Remembered once, before the first tween, so an interrupted one never becomes the base: an
    // authored scale of 2 grows to 2.4 and returns to 2.
    if (!_startScale) _startScale = t->localScale();
    engine::Tweens::Kill(engine::TweenId(t), false);
    engine::Tweens::Scale(t, isInside ? *_startScale * kInZoneScale : *_startScale, kScaleDuration)
        .SetEase(engine::Ease::OutBack)
        .SetId(engine::TweenId(t));
    for (auto& object : _inZoneObjects)
        if (auto* g = object.get()) g->SetActive(isInside);
    for (auto& object : _outZoneObjects)
        if (auto* g = object.get()) g->SetActive(!isInside);
}

void StopZoneView::OnCloned(const engine::CloneMap& map) {
    Remap(map, _inZoneObjects);
    Remap(map, _outZoneObjects);
}

void StopZoneView::Deserialize(engine::SceneReader& reader) {
    _stopZoneRadius = reader.Float("_stopZoneRadius", _stopZoneRadius);
    ReadObjects(reader, "_inZoneObjects", _inZoneObjects);
    ReadObjects(reader, "_outZoneObjects", _outZoneObjects);
}

}  // namespace zorez::views::player
